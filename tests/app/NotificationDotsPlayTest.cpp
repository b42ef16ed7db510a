// The built program in play mode: the view bar's dots. In the map view the
// family's dot lights after 90 s; the village view's entry leaves it lit.
#include <string>

#include "SavedGamePlay.h"

namespace {

using play_test::SavedGamePlay;

class NotificationDotsPlay : public SavedGamePlay {};

// The line that follows the view bar's button with this caption.
std::string LineAfterButton(const std::string& screen, const std::string& caption) {
  const auto bar = screen.find("canvas \"StateSelectionCanvas\" order 45\n");
  if (bar == std::string::npos) return "(no view bar)";
  const auto button = screen.find("button \"" + caption + "\"", bar);
  if (button == std::string::npos) return "(no button)";
  const auto start = screen.find('\n', button) + 1;
  return screen.substr(start, screen.find('\n', start) - start);
}

TEST_F(NotificationDotsPlay, TheFamilyDotLightsAfter90sInTheMapView) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nstate MAP_VIEW\nwait 89\nwait 2\nquit\n");
  const auto at89 = out.find("> wait 89\n");
  const auto at91 = out.find("> wait 2\n");
  ASSERT_NE(at89, std::string::npos) << out;
  ASSERT_NE(at91, std::string::npos) << out;
  const std::string before = out.substr(at89, at91 - at89);
  const std::string after = out.substr(at91);
  EXPECT_NE(LineAfterButton(before, "Family"), "  \"!\"") << before;
  EXPECT_EQ(LineAfterButton(after, "Family"), "  \"!\"") << after;
  EXPECT_NE(LineAfterButton(after, "Map"), "  \"!\"") << after;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
