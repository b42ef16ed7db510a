// The built program in play mode on a family founded in an earlier session:
// the kingdom's money rises with every second of the family view, and a save
// last played an hour ago opens with the offline earnings pop-up, whose
// continue button collects the offer into the first land.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/testing/GameProgram.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using play_test::After;

class OfflineEarningPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(eng::testing::GameProgram())) << "build the kingdom program first";
    // A king founds the dynasty and the game is left at once.
    const std::string founded = play_.Play("tap \"A King\"\ntap \"Continue\"\nquit\n", 1, "--fresh");
    ASSERT_NE(founded.find("state TREE_VIEW\n"), std::string::npos) << founded;
  }
  std::shared_ptr<GameData> Saved() const {
    return DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  }
  // The money on the head-up display (its first label) after that command, in thousands.
  static double MoneyShown(const std::string& out, const std::string& command) {
    static const std::regex money("canvas \"ResourceCanvas\" order -?\\d+\n  \"([0-9.]+)K\"");
    std::smatch m;
    const std::string screen = After(out, command);
    return std::regex_search(screen, m, money) ? std::stod(m[1]) : 0;
  }
  eng::testing::PlayFolder play_{"kingdom-offline-play"};
};

TEST_F(OfflineEarningPlay, TheFamilyViewsTicksRaiseTheKingdomsMoney) {
  const std::string out = play_.Play("wait 0.5\nwait 5\nquit\n", 1);
  EXPECT_NE(After(out, "wait 5").find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_GE(MoneyShown(out, "wait 0.5"), 10) << out;
  EXPECT_GT(MoneyShown(out, "wait 5"), MoneyShown(out, "wait 0.5")) << out;
  EXPECT_EQ(out.find("OfflineEarningCanvas"), std::string::npos) << "a few seconds away offer nothing\n"
                                                                 << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(OfflineEarningPlay, AnHourAwayOffersItsEarningsAndContinueCollectsThemIntoTheFirstLand) {
  std::shared_ptr<GameData> game = Saved();
  ASSERT_TRUE(game && game->HasKeyExist("LastPlayedBinary"));
  game->SetLong("LastPlayedBinary", (eng::WallClock().Now() - eng::TimeSpan::FromHours(1)).ToBinary());
  const double money = game->Map->GetInitialLandData()->GetMoney();
  DataManagerFacadeAdapter(play_.DataDir()).Save(*game, "GameData");

  const std::string out = play_.Play("wait 0.5\ntap \"Collect\"\nquit\n", 1);
  // The income figure is below the rewarded minimum of 100 a second: an hour
  // and the few seconds of the start at 100 a second x 0.008, and three times that.
  const std::string offer = After(out, "wait 0.5");
  EXPECT_NE(offer.find("canvas \"OfflineEarningCanvas\" order 55\n"
                       "  \"Your kingdom prospered while you were away for 1h 0m\"\n"
                       "  \"2.8K\"\n"),
            std::string::npos)
      << out;
  EXPECT_NE(offer.find("] button \"Collect\"\n"), std::string::npos) << out;
  EXPECT_NE(offer.find("] button \"Watch 3x\"\n  \"8.6K\"\n"), std::string::npos) << out;
  EXPECT_EQ(offer.find("Gems"), std::string::npos) << "no gem button before the village is active\n" << out;
  EXPECT_EQ(After(out, "tap \"Collect\"").find("OfflineEarningCanvas"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  // The base amount, 0.8 x some 3606 s, and a second or two of the kingdom's ticks.
  const double gained = Saved()->Map->GetInitialLandData()->GetMoney() - money;
  EXPECT_GE(gained, 2884) << out;
  EXPECT_LT(gained, 3100) << out;
}

}  // namespace
