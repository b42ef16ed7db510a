#pragma once
// One row of the "DiceBoard" page: the board economy of one map level. The
// three FreeDice fields hold lists separated by ";".
#include <string>

struct ContainerDiceRollData {
  std::string ID;
  float GoReward = 0.0f;
  float Coin = 0.0f;
  float CoinBag = 0.0f;
  float Population = 0.0f;
  float Happiness = 0.0f;
  float EmptyTile = 0.0f;
  std::string FreeDiceRoll;
  std::string FreeDiceCheatPrcnt;
  std::string FreeDiceCheatTrig;
  int BaseTimer = 0;
  int BaseTimeIncre = 0;
  int CapTimer = 0;
  int BaseDiceCount = 0;
  int BaseDiceCountInc = 0;
  int DiceCountCap = 0;
};
