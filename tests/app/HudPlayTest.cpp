// The built program in play mode: a saved dynasty boots into the family
// view, where the head-up display shows the kingdom's money, population and
// happiness.
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

class HudPlay : public ProgramPlay {};

TEST_F(HudPlay, TheFamilyViewShowsTheKingdomsMoneyPopulationAndHappiness) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nquit\n");
  const std::string screen =
      "> wait 0.5\n-- frame 361 time 6.02s\nstate TREE_VIEW\ncamera (0.0, 0.0, -40.0) zoom 0.50\n"
      "canvas \"ResourceCanvas\" order -1\n"
      "  \"10K\"\n  \"5K\"\n  \"70%\"\n";
  EXPECT_NE(out.find(screen), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(HudPlay, ANewGameWaitsInTheMainMenuWithTheSameCounters) {
  const std::string out = Play("wait 0.5\nquit\n");
  EXPECT_NE(out.find("state MAIN_MENU\ncamera (2000.0, 0.0, 0.0) zoom 0.50\ncanvas \"ResourceCanvas\" order "
                     "-1\n  \"10K\"\n  \"5K\"\n  \"70%\"\n"),
            std::string::npos)
      << out;
}

}  // namespace
