#pragma once
// One row of the "LandData" page: the initial state of a map land.
#include <string>

struct ContainerLandData {
  int Id = 0;
  std::string Family;  // member name of a KingdomFamily
  double Money = 0.0;
  double Population = 0.0;
  int Happiness = 0;
  int LandLevel = 0;
  int Price = 0;
  int BaseIncome = 0;
  int BasePopulation = 0;
  int RewardedNeeded = 0;
  float Attack = 0.0f;
  float Defence = 0.0f;
  int AttackLevel = 0;
  int DefenceLevel = 0;
  int IncomeBoostLevel = 0;
  int PopulationBoostLevel = 0;
  std::string LandType;

  double MoneyDouble() const { return Money; }
  double PopulationDouble() const { return Population; }
};
