// The built program in play mode on a saved dynasty whose map is open and
// whose kingdom holds land 16, the first stage's key land: the map view shows
// the first stage's unlock banner; a tap opens the second stage, whose key
// land 38 passes to Brightwind, whose tiles are shown, and whose banner
// explores; the explore banner opens the stage information.
#include <gtest/gtest.h>

#include <string>

#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using MapStagesPlay = play_test::SavedGamePlay;

using play_test::After;

TEST_F(MapStagesPlay, TakingLand16LetsThePlayerOpenTheSecondStage) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsMapActive = true; });
  // A first start writes the map's lands into the save; then land 16 is ours.
  Play("wait 1\nquit\n");
  EditGame([](GameData& game) {
    ASSERT_TRUE(game.Map && game.Map->LandList);
    for (const auto& land : *game.Map->LandList)
      if (land->LandID == 16) land->Family = KingdomFamily::DERADUR;
    game.Map->SetOwnedLandList();
  });
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\nwait 3\ntap \"Build a road\"\ntap \"OK\"\nwait 1\nscreen\n"
      "tap \"Open the Brightwind Marches\"\nwait 1\ntap \"Land 38\"\ntap \"Close\"\n"
      "tap \"Explore the Frostpeak Heights\"\nquit\n");

  const std::string before = After(out, "screen");
  ASSERT_NE(before.find("button \"Open the Brightwind Marches\""), std::string::npos) << out;
  EXPECT_EQ(before.find("button \"Land 17\""), std::string::npos) << "stage 2 still locked\n" << out;
  EXPECT_NE(before.find("\"The Brightwind Marches\""), std::string::npos) << "the stage names\n" << out;

  const std::string stage2 = After(out.substr(out.find("> tap \"Open the Brightwind Marches\"")), "wait 1");
  ASSERT_FALSE(stage2.empty()) << out;
  for (int land = 17; land <= 38; ++land)
    EXPECT_NE(stage2.find("button \"Land " + std::to_string(land) + "\""), std::string::npos) << land << "\n"
                                                                                              << out;
  EXPECT_EQ(stage2.find("button \"Land 39\""), std::string::npos) << "stage 3 still locked\n" << out;
  EXPECT_NE(stage2.find("button \"Explore the Frostpeak Heights\""), std::string::npos) << out;
  EXPECT_EQ(stage2.find("Open the Brightwind Marches"), std::string::npos) << out;
  // Land 38 is Brightwind's now.
  const std::string land38 = After(out, "tap \"Land 38\"");
  const auto panel = land38.find("canvas \"LandCanvas\"");
  ASSERT_NE(panel, std::string::npos) << out;
  EXPECT_EQ(land38.find("\n  \"", panel), land38.find("\n  \"BRIGHTWIND\"", panel)) << "its kingdom first\n"
                                                                                    << out;
  // The explore banner opens the stage information.
  const std::string info = After(out, "tap \"Explore the Frostpeak Heights\"");
  EXPECT_NE(info.find("canvas \"StageInfoCanvas\""), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
