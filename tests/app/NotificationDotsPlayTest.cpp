// The built program in play mode: the view bar's dots. In the map view the
// family's dot lights after 90 s; the village view's entry leaves it lit.
#include <string>

#include "SavedGamePlay.h"

namespace {

using play_test::SavedGamePlay;

class NotificationDotsPlay : public SavedGamePlay {};

TEST_F(NotificationDotsPlay, TheFamilyDotLightsAfter90sInTheMapView) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nstate MAP_VIEW\nwait 89\nwait 2\nquit\n");
  const std::string unlit = "\"Map\"\n  \"Family\"\n  \"Cabinet\"\n  \"Village\"\n  \"Dice\"\n";
  const std::string lit = "\"Map\"\n  \"Family\"\n  \"!\"\n  \"Cabinet\"\n";
  const auto at89 = out.find("> wait 89\n");
  const auto at91 = out.find("> wait 2\n");
  ASSERT_NE(at89, std::string::npos) << out;
  ASSERT_NE(at91, std::string::npos) << out;
  const std::string before = out.substr(at89, at91 - at89);
  const std::string after = out.substr(at91);
  EXPECT_NE(before.find("canvas \"StateSelectionCanvas\" order 2\n  " + unlit), std::string::npos) << before;
  EXPECT_NE(after.find(lit), std::string::npos) << after;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
