// The built program in play mode on a saved dynasty whose map is open: the
// map view shows the buttons of the lands of the first stage, while the lands
// of the later stages are locked and show none; the other views show no land.
#include <gtest/gtest.h>

#include <string>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using MapTilesPlay = play_test::SavedGamePlay;

using play_test::After;

TEST_F(MapTilesPlay, TheMapViewShowsTheFirstStagesLandsAndLocksTheOthers) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsMapActive = true; });
  const std::string out = Play("wait 1\nscreen\nstate MAP_VIEW\nwait 1\nscreen\nquit\n");
  const std::string family = After(out, "screen");
  EXPECT_EQ(family.find("button \"Land "), std::string::npos) << "no land outside the map view\n" << out;
  const std::string map = out.substr(out.find("> state MAP_VIEW"));
  for (int land = 1; land <= 16; ++land)
    EXPECT_NE(map.find("] button \"Land " + std::to_string(land) + "\""), std::string::npos) << land << "\n"
                                                                                             << out;
  for (int land = 17; land <= 88; ++land)
    EXPECT_EQ(map.find("button \"Land " + std::to_string(land) + "\""), std::string::npos) << land << "\n"
                                                                                           << out;
  EXPECT_EQ(map.find("button \"Land -1\""), std::string::npos) << "the far city stays hidden";
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
