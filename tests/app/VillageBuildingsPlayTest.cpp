// The village's buildings in play mode on a saved game whose village is
// active and whose buildings are all clickable: the village view lists the
// tappable buildings as world objects, and a tap on the locked cookhouse
// moves it on to its rubble, whose bar shows the row's count, with "Click";
// and a run with every building unlocked starts their statistics from the
// shipped rows without a missing-row message.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "core/save/TutorialData.h"
#include "engine/testing/DotNetProgram.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class VillageBuildingsPlay : public play_test::SavedGamePlay {};

constexpr const char* kFullKeys[] = {
    "CarriageCarriage",
    "HouseHouse_1",
    "HouseHouse_2",
    "HouseHouse_3",
    "HouseHouse_4",
    "HouseHouse_5",
    "HouseHouse_6",
    "HouseHouse_7",
    "FarmFarm",
    "CookhouseCookhouse",
    "WatermillWatermill",
    "StoneyardStoneyard",
    "StoneCuttingStoneCutting",
    "TradePostTradePost",
    "FoodPostFoodPost",
    "TownHallTownHall",
    "BarracksBarracks",
    "RoyalhouseRoyalhouse",
    "SawmillSawmill",
    "BlacksmithBlacksmith",
    "RoyalGardenRoyalGarden",
    "TavernTavern",
};

// The number N of the world object "name" as `[wN] object "name"` lists it; empty when it is not listed.
std::string WorldNumber(const std::string& screen, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(screen, m, std::regex("\\[(w[0-9]+)\\] object \"" + name + "\""))) return {};
  return m[1];
}

TEST_F(VillageBuildingsPlay, ATapOnTheLockedCookhouseBringsItsRubbleOut) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    for (const char* key : kFullKeys) game.SetInt(std::string(key) + "Clickable", 1);
  });
  const std::string first = Play("wait 1\nstate TYCOON\nwait 3\nquit\n");
  const std::string village = play_test::After(first, "wait 3");
  const std::string cookhouse = WorldNumber(village, "CookhouseLocked");
  ASSERT_FALSE(cookhouse.empty()) << first;
  for (const char* locked : {"TownHallLocked", "TavernLocked", "TradePostLocked"})
    EXPECT_FALSE(WorldNumber(village, locked).empty()) << locked << "\n" << village;
  EXPECT_NE(village.find("button \"Cookhouse\""), std::string::npos) << "the lock marker shows the name";
  EXPECT_EQ(WorldNumber(play_test::After(first, "wait 1"), "CookhouseLocked"), "")
      << "the buildings take taps in the village view only";

  const std::string out =
      Play("wait 1\nstate TYCOON\nwait 3\nsounds\ntap " + cookhouse + "\nwait 1\nsounds\nquit\n");
  EXPECT_NE(
      play_test::After(out, "tap " + cookhouse).find("canvas \"CookhouseRubbleBar\" order 0\n  \"55\"\n"),
      std::string::npos)
      << "the rubble bar reads the row's 55\n"
      << out;
  EXPECT_EQ(WorldNumber(play_test::After(out, "tap " + cookhouse), "CookhouseLocked"), "");
  const std::string sounds = out.substr(out.find("> tap " + cookhouse));
  EXPECT_NE(sounds.find(" Click\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(VillageBuildingsPlay, ARunWithEveryBuildingUnlockedStartsTheirCyclesWithoutAMissingRow) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
    for (const char* key : kFullKeys) game.SetInt(std::string(key) + "Unlocked", 1);
  });
  const eng::testing::CommandOutput r =
      eng::testing::RunShell("'" + eng::testing::GameProgram().string() + "' run --seconds 70 --data '" +
                                 play_.DataDir().string() + "'",
                             true);
  EXPECT_NE(r.out.find(" errors=0"), std::string::npos) << r.out;
  // No building reports a missing row ("... has no <kind> row").
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_FALSE(line.find("has no") != std::string::npos && line.find(" row") != std::string::npos) << line;
  EXPECT_EQ(r.out.find("[Error]"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// The stone yard waits behind its gates: once the camera rests, a tap on the
// locked yard itself, as on its lock marker, moves it on from its lock (the
// gates' volumes, which only watch the carts, take no tap). While the camera
// still eases to its zoom, a tap counts as a drag: the press's world point
// is the camera's own, which moves under a still finger.
TEST_F(VillageBuildingsPlay, ATapOnTheLockedStoneYardItselfLeavesItsLock) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
    game.SetInt("StoneyardStoneyardClickable", 1);
  });
  const std::string first = Play("wait 1\nstate TYCOON\nslide \"TycoonZoomSlider\" 0\nwait 3\nquit\n");
  const std::string village = play_test::After(first, "wait 3");
  const std::string yard = WorldNumber(village, "StoneyardLocked");
  ASSERT_FALSE(yard.empty()) << village;
  EXPECT_EQ(village.find("object \"StoneyardLocked\" ("), std::string::npos) << "hit at its middle\n"
                                                                             << village;
  const std::string out =
      Play("wait 1\nstate TYCOON\nslide \"TycoonZoomSlider\" 0\nwait 3\ntap " + yard + "\nwait 1\nquit\n");
  const std::string tapped = play_test::After(out, "tap " + yard);
  EXPECT_EQ(WorldNumber(tapped, "StoneyardLocked"), "") << tapped;
  EXPECT_NE(tapped.find("canvas \"StoneyardCountdownMarker\""), std::string::npos) << tapped;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
