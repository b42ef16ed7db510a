// The built program in play mode on a saved dynasty whose map is open: a tap
// on free land 2 opens the selected-land panel with its price and views
// counter; closed, a tap on land 1, the player's own, opens its castle frame
// with its tutorial card; two watched advertisements buy land 2.
#include <gtest/gtest.h>

#include <string>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using LandPanelsPlay = play_test::SavedGamePlay;

using play_test::After;

TEST_F(LandPanelsPlay, AFreeLandOpensTheSelectedLandPanelAndAnOwnLandItsCastleFrame) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsMapActive = true; });
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\nwait 1\ntap \"Land 2\"\nwait 1\nscreen\ntap \"Close\"\n"
      // The map's first card opens once the panel is shut.
      "tap \"Build a road\"\ntap \"OK\"\nwait 1\ntap \"Land 1\"\nquit\n");
  const std::string panel = After(out, "screen");
  ASSERT_NE(panel.find("canvas \"LandCanvas\""), std::string::npos) << out;
  const std::string shown = panel.substr(panel.find("canvas \"LandCanvas\""));
  EXPECT_NE(shown.find("\"FREE LAND\""), std::string::npos) << out;
  EXPECT_NE(shown.find("\"$15.9K\""), std::string::npos) << "land 2's price in group 0\n" << out;
  EXPECT_NE(shown.find("button \"Buy\" (not interactable)"), std::string::npos) << "10K does not pay 15.9K\n"
                                                                                << out;
  EXPECT_NE(shown.find("button \"0/2\""), std::string::npos) << "the views counter\n" << out;
  EXPECT_EQ(shown.find("Diplomacy"), std::string::npos) << "no diplomacy with a free land";

  // Closed and the card answered, a tap on land 1 opens its castle frame, the resource bar above it.
  const std::string castle = After(out, "tap \"Land 1\"");
  ASSERT_NE(castle.find("canvas \"MainCastleCanvas\""), std::string::npos) << out;
  const std::string frame = castle.substr(castle.find("canvas \"MainCastleCanvas\""));
  EXPECT_NE(frame.find("\"Deradur\""), std::string::npos) << "the player's kingdom\n" << out;
  EXPECT_NE(frame.find("\"This is your land."), std::string::npos) << "the first time, its tutorial card";
  EXPECT_NE(frame.find("canvas \"ResourceCanvas\" order 100"), std::string::npos) << out;
  EXPECT_EQ(castle.find("canvas \"LandCanvas\""), std::string::npos) << "the selected-land panel stays shut";
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace

namespace {

TEST_F(LandPanelsPlay, TwoWatchedAdvertisementsBuyFreeLandTwo) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsMapActive = true; });
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\nwait 3\ntap \"Build a road\"\ntap \"OK\"\nwait 1\ntap \"Land 2\"\ntap "
      "\"0/2\"\nwait 1\n"
      "tap \"1/2\"\nwait 1\nevents\nquit\n");
  const auto firstView = out.find("> tap \"0/2\""), secondView = out.find("> tap \"1/2\"");
  ASSERT_LT(firstView, secondView) << out;
  EXPECT_NE(out.substr(firstView, secondView - firstView).find("button \"1/2\""), std::string::npos)
      << "one view counted\n"
      << out;
  const std::string bought = out.substr(out.find("> tap \"1/2\""));
  const std::string after = After(bought, "wait 1");
  EXPECT_EQ(after.find("canvas \"LandCanvas\""), std::string::npos) << "the panel closes\n" << out;
  // Land 2's money joins the kingdom, with the map's per-second income on top.
  EXPECT_NE(after.find("\"20.6K\""), std::string::npos) << "land 2's money joins the kingdom\n" << out;
  const std::string events = After(out, "events");
  EXPECT_NE(events.find("land_action"), std::string::npos) << out;
  EXPECT_NE(events.find("\"land_action\":\"buy\",\"land_id\":\"2\""), std::string::npos) << out;
  EXPECT_NE(events.find("\"total_rv_watch\":2,\"triggered_by\":\"buy\""), std::string::npos) << out;
  EXPECT_NE(events.find("\"attack_chance_after\":\"100%\""), std::string::npos) << out;
}

}  // namespace
