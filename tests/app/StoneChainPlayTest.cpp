// The stone chain in play mode on a saved game whose village runs with the
// stone yard built, the depot's hand cart hired and House_2 the only
// building holding rubble (the other houses and the buildings that would
// leave their lock wait for their stone price), and whose first land holds
// little enough (and earns slowly enough) that the head-up display shows its
// money to the unit throughout: the
// hand cart's first trip takes a load off House_2's rubble and pays the
// load x the yard's earning and the load x its own earning beyond the
// kingdom's tick. A minute into the village view the carter meets an
// incident on the road; the player taps its bubble and the trip goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class StoneChainPlay : public play_test::SavedGamePlay {};

// The count on a rubble bar in a screen listing; -1 when it does not show.
int RubbleCount(const std::string& screen, const std::string& building) {
  const std::string bar = "canvas \"" + building + "RubbleBar\" order 0\n  \"";
  const auto at = screen.rfind(bar);
  return at == std::string::npos ? -1 : std::stoi(screen.substr(at + bar.size()));
}

TEST_F(StoneChainPlay, TheHandCartsFirstTripTakesItsLoadOffTheRubbleAndPaysBeyondTheTick) {
  SaveADynasty(46, 45, play_test::HandCartTripsToHouse2);
  Play("quit\n");  // the first start lays out the lands
  // The money stays below a thousand, shown to the unit, as the land earns slowly.
  SetFirstLand(100, 200, [](LandData& first) { first.BaseIncomePerSec = 2; });

  constexpr int kSeconds = 170;
  // Zoomed out, the whole village is in view and the cart's bubble clear of
  // the zoom slider. The player taps the bubble of each incident on the way.
  std::string script = "wait 1\nstate TYCOON\nslide \"TycoonZoomSlider\" 0\n";
  for (int i = 0; i < kSeconds; ++i)
    script += i == 62 || i == 128 ? "wait 1\ntap \"IncidentIcon\"\n" : "wait 1\n";
  const std::string out = Play(script + "quit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  int taps = 0;
  for (std::size_t tap = out.find("> tap \"IncidentIcon\"\n"); tap != std::string::npos;
       tap = out.find("> tap \"IncidentIcon\"\n", tap + 1), ++taps) {
    const std::size_t before = out.rfind("\n> wait 1\n", tap), after = out.find("> wait 1\n", tap);
    EXPECT_NE(out.substr(before, tap - before).find("canvas \"PauseBubble\""), std::string::npos)
        << "the cart stood paused\n"
        << out.substr(before, tap - before);
    EXPECT_EQ(play_test::After(out.substr(after), "wait 1").find("canvas \"PauseBubble\""), std::string::npos)
        << "the tap sent it on";
  }
  EXPECT_EQ(taps, 2);

  std::vector<int> money, rubble;
  std::vector<double> times;
  std::size_t at = out.find("> state TYCOON");
  for (int i = 0; i < kSeconds; ++i) {
    at = out.find("> wait 1\n", at + 1);
    ASSERT_NE(at, std::string::npos);
    const std::string screen = out.substr(at, out.find("\n> ", at + 1) - at);
    money.push_back(play_test::MoneyAndPeople(screen).first);
    rubble.push_back(RubbleCount(screen, "House_2"));
    times.push_back(std::stod(screen.substr(screen.find(" time ") + 6)));
  }
  ASSERT_EQ(rubble.front(), 20) << "the row's rubble\n" << play_test::After(out, "state TYCOON");
  // The hand cart carries 5 (its Capacity row) and earns 2 a unit (its
  // EarningUp row); the stone yard earns nothing.
  constexpr double kLoad = 5, kYardEarning = 0, kCartEarning = 2;
  const auto taken = std::find(rubble.begin(), rubble.end(), 20 - static_cast<int>(kLoad));
  ASSERT_NE(taken, rubble.end()) << "the cart's load comes off House_2's rubble\n" << out;

  // The tick's pay is the rise of most seconds (a second now and then holds
  // no tick at all); the trip's pay is what the seconds rise beyond it.
  std::vector<int> rise;
  for (int i = 1; i < kSeconds; ++i)
    if (times[i] - times[i - 1] < 1.01) rise.push_back(money[i] - money[i - 1]);  // not the tap's second
  std::vector<int> sorted = rise;
  std::sort(sorted.begin(), sorted.end());
  const int tick = sorted[sorted.size() / 2];
  EXPECT_EQ(tick, 3) << "the land's base income of 2 and its castle's 1\n" << out;
  int beyond = 0;
  for (int r : rise) beyond += std::max(0, r - tick);
  EXPECT_GE(beyond, static_cast<int>(kLoad * kYardEarning) + static_cast<int>(kLoad * kCartEarning))
      << "the trip has ended and paid twice\n"
      << out;
  EXPECT_EQ(rubble.back(), 20 - static_cast<int>(kLoad)) << "one trip in the time";
}

}  // namespace
