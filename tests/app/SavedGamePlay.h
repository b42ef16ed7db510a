#pragma once
// The built program in play mode on a save that the test writes first: a
// king and queen and their son, in a fresh data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/NodeData.h"
#include "core/save/TutorialData.h"
#include "engine/serial/ClassMap.h"
#include "engine/testing/GameProgram.h"

namespace play_test {

// The transcript's text from the line of that command up to the next command.
inline std::string After(const std::string& out, const std::string& command) {
  const auto at = out.find("> " + command + "\n");
  if (at == std::string::npos) return {};
  const auto end = out.find("\n> ", at + 1);
  return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The first two figures of the head-up display in a screen listing: the
// kingdom's money and people.
inline std::pair<int, int> MoneyAndPeople(const std::string& screen) {
  const auto at = screen.find("canvas \"ResourceCanvas\"");
  EXPECT_NE(at, std::string::npos) << screen;
  std::vector<int> figures;
  for (auto q = screen.find("\n  \"", at); q != std::string::npos && figures.size() < 2;
       q = screen.find("\n  \"", q + 1))
    figures.push_back(std::stoi(screen.substr(q + 4)));
  return {figures.at(0), figures.at(1)};
}

// A village whose tutorial is done, with the stone yard built and the
// depot's hand cart hired, and House_2 the only building holding rubble
// (the other houses and the buildings that would leave their lock wait for
// their stone price): the hand cart's trips go from the depot to House_2,
// on to the yard and home.
inline void HandCartTripsToHouse2(GameData& game) {
  game.Tutorial->IsTycoonActive = true;
  game.Tutorial->TycoonStepsCompleted = true;
  for (const char* waiting :
       {"HouseHouse_1", "HouseHouse_3", "HouseHouse_4", "HouseHouse_5", "HouseHouse_6", "HouseHouse_7",
        "FarmFarm", "WatermillWatermill", "BarracksBarracks", "RoyalhouseRoyalhouse"})
    game.SetInt(std::string(waiting) + "Unlocked", 4);  // Build: no rubble, no earning
  game.SetInt("HouseHouse_2Unlocked", 3);               // Collection
  game.SetInt("StoneyardStoneyardUnlocked", 1);
  game.SetInt("Carriage_Carriage_HandCart_Hire", 1);
}

class SavedGamePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(eng::testing::GameProgram())) << "build the kingdom program first";
  }
  // Aldric (king), Eleanor (queen) and their son Bertram, 24; `edit` may change the game before it is saved.
  void SaveADynasty(int kingAge = 46, int queenAge = 45, const std::function<void(GameData&)>& edit = {}) {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    auto& nodes = *game.Family->Nodes;
    nodes.push_back(NodeData::Create("Aldric", "Thornbury", true, 0, kingAge, true, false, false, 6, -1, 0, 0,
                                     -1, {3}, 1, true));
    nodes.push_back(NodeData::Create("Eleanor", "Greymoor", false, 1, queenAge, false, false, true, 6, 1, 0,
                                     0, -1, {}, 2, true));
    nodes.push_back(NodeData::Create("Bertram", "Thornbury", true, 2, 24, false, false, false, 0, -1, 1, 0, 1,
                                     {}, 3, true));
    if (edit) edit(game);
    DataManagerFacadeAdapter(play_.DataDir()).Save(game, "GameData");
  }
  std::string Play(const std::string& script) { return play_.Play(script); }
  // After a first start has laid out the lands: the saved first land's money,
  // its people when not negative, and what else `edit` changes on it.
  void SetFirstLand(double money, double population = -1, const std::function<void(LandData&)>& edit = {}) {
    DataManagerFacadeAdapter saves(play_.DataDir());
    const auto game = saves.Load<GameData>("GameData");
    ASSERT_TRUE(game && game->Map);
    const save::Ptr<LandData> first = game->Map->GetInitialLandData();
    ASSERT_TRUE(first);
    first->SetMoney(money);
    if (population >= 0) first->SetPopulation(population);
    if (edit) edit(*first);
    saves.Save(*game, "GameData");
  }
  eng::testing::PlayFolder play_{"kingdom-saved-play"};
};

}  // namespace play_test
