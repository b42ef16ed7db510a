// The village's ambient life in play mode on saved games whose village
// tutorial is done: three minutes into the village view a fire breaks out
// and the fireman is sent without a complaint, while the trade post's cart,
// parked at the post, meets no incident (the player could not tap it there),
// so the encounter button stays hidden; and a minute into the village view
// the depot's hand cart, out on the road, is stopped by an incident that
// the player's tap on the cart ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

std::string Waits(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "wait 1\n";
  return s;
}

class AmbientLifePlay : public play_test::SavedGamePlay {};

TEST_F(AmbientLifePlay, AFireBreaksOutAfterThreeMinutesInTheVillageAndTheParkedCartMeetsNoIncident) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
  });
  const std::string out = Play("wait 1\nstate TYCOON\nwait 170\nlog\nwait 12\nlog\nwait 120\nscreen\nquit\n");
  const std::string before = play_test::After(out, "wait 170") + play_test::After(out, "log");
  EXPECT_EQ(before.find("Started fire at"), std::string::npos) << out;
  const std::string log = out.substr(out.rfind("> log\n"));
  EXPECT_NE(log.find("Started fire at "), std::string::npos) << out;
  EXPECT_EQ(out.find("EncounterButton"), std::string::npos) << "no incident on a parked cart\n" << out;
  EXPECT_EQ(out.find("RandomFireManager:"), std::string::npos) << "the fireman was there and found his fire";
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

// The screens the script's commands printed, in order, each from its
// command's line.
std::vector<std::string> Screens(const std::string& out) {
  std::vector<std::string> screens;
  for (std::size_t at = out.find("> "); at != std::string::npos;) {
    const std::size_t next = out.find("\n> ", at + 1);
    screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at));
    at = next == std::string::npos ? next : next + 1;
  }
  return screens;
}

bool Shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

double TimeOf(const std::string& screen) {
  return std::stod(screen.substr(screen.find(" time ") + 6));
}

// The hand cart's line in a screen's world listing; empty when it is not listed.
std::string HandCartLine(const std::string& screen) {
  const auto at = screen.find("object \"HandCart\"");
  return at == std::string::npos ? "" : screen.substr(at, screen.find('\n', at) - at);
}

TEST_F(AmbientLifePlay, AMinuteInTheTimerStopsTheHandCartOnTheRoadAndATapOnItSendsItOn) {
  SaveADynasty(46, 45, play_test::HandCartTripsToHouse2);
  Play("quit\n");  // the first start lays out the lands
  // Zoomed out the whole village is in view; the cart, the 22nd object that
  // takes taps, is stopped a minute into the village view on its way from
  // House_2 to the stone yard, and the player taps it ten seconds later.
  const std::string out = Play("wait 1\nstate TYCOON\nslide \"TycoonZoomSlider\" 0\n" + Waits(70) +
                               "tap w22\n" + Waits(30) + "quit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  const std::vector<std::string> screens = Screens(out);
  const auto state = std::find_if(screens.begin(), screens.end(),
                                  [](const std::string& s) { return s.starts_with("> state TYCOON"); });
  const auto tap = std::find_if(screens.begin(), screens.end(),
                                [](const std::string& s) { return s.starts_with("> tap w22"); });
  ASSERT_TRUE(state != screens.end() && tap != screens.end()) << out;
  const auto incident = std::find_if(
      state, tap, [](const std::string& s) { return Shows(s, "] button \"EncounterButton\"\n"); });
  ASSERT_NE(incident, tap) << "an incident before the tap\n" << out;
  EXPECT_NEAR(TimeOf(*incident) - TimeOf(*state), 60, 1) << "a minute into the village view";

  // Until the tap the cart stands under its bubble, in view and clear of
  // the interface, and the encounter button shows.
  for (auto s = incident; s != tap; ++s) {
    EXPECT_TRUE(Shows(*s, "canvas \"PauseBubble\"")) << *s;
    EXPECT_TRUE(Shows(*s, "] button \"EncounterButton\"\n")) << *s;
    EXPECT_EQ(HandCartLine(*s), "object \"HandCart\"") << "w22, standing where the player can tap it\n" << *s;
  }
  // A nap ends at the tap, a broken wheel a second later (the repair ring);
  // then the bubble and the button are gone and the cart drives on (other
  // buildings' tap boxes come over it), the next incident a minute away.
  const auto after = tap + 2;
  ASSERT_LT(after, screens.end() - 1);
  for (auto s = after; s != screens.end() - 1; ++s) {
    EXPECT_FALSE(Shows(*s, "canvas \"PauseBubble\"")) << *s;
    EXPECT_FALSE(Shows(*s, "EncounterButton")) << *s;
  }
  EXPECT_TRUE(
      std::any_of(after, after + 10,
                  [](const std::string& s) { return HandCartLine(s).starts_with("object \"HandCart\" ("); }))
      << "it drives on\n"
      << out;
}

}  // namespace
