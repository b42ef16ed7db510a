// The trade post's orders in play mode on a saved game whose trade post is
// Unlocked and whose stone order is 29 s into its countdown: a second later
// the customers wait, the head-up trade button opens the post's panel with
// four customers, and accepting the first one shows the delivery panel.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/save/TutorialData.h"
#include "core/save/TycoonOrderData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class TradeOrdersPlay : public play_test::SavedGamePlay {
 protected:
  void SaveTheVillage() {
    SaveADynasty(46, 45, [](GameData& game) {
      game.Tutorial->IsTycoonActive = true;
      game.Tutorial->TycoonStepsCompleted = true;
      game.SetInt("TradePostTradePostUnlocked", 1);
    });
    Play("quit\n");  // the first start lays out the lands
    EditGame([](GameData& game) {
      game.StoneOrder->CurrentOrderState = OrderState::Order_Waiting;
      game.StoneOrder->WaitingTime = 29;
    });
  }
};

// The village canvas's part of a screen.
std::string VillageCanvas(const std::string& screen) {
  const auto at = screen.find("canvas \"TycoonCanvas\"");
  if (at == std::string::npos) return {};
  return screen.substr(at, screen.find("\ncanvas ", at + 1) - at);
}

int Count(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), {}));
}

TEST_F(TradeOrdersPlay, TheTradeButtonOpensFourCustomersAndAcceptingTheFirstShowsItsDelivery) {
  SaveTheVillage();
  const std::string out = Play("wait 1\nstate TYCOON\ntap \"Stone orders\"\ntap \"Accept\"\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const std::string offer = VillageCanvas(play_test::After(out, "tap \"Stone orders\""));
  EXPECT_EQ(Count(offer, std::regex("button \"Customer[0-3]\"")), 4) << offer;
  EXPECT_NE(offer.find("button \"Accept\""), std::string::npos) << offer;

  const std::string delivery = VillageCanvas(play_test::After(out, "tap \"Accept\""));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(delivery, m, std::regex("\"Delivered 0/([0-9]+)\""))) << delivery;
  EXPECT_EQ(m[1], "10") << "the first card of the first stone order";
  EXPECT_EQ(Count(delivery, std::regex("button \"Customer[0-3]\"")), 0) << "the offer is gone";
  EXPECT_NE(
      play_test::After(out, "tap \"Accept\"").find("canvas \"TradePostBrickCount\" order 0\n  \"0/10\""),
      std::string::npos)
      << "the count over the trade post";
}

TEST_F(TradeOrdersPlay, AnOrderInDeliveryIsShownAgainAfterARestart) {
  SaveTheVillage();
  Play("wait 1\nstate TYCOON\ntap \"Stone orders\"\ntap \"Accept\"\nquit\n");
  const std::string out = Play("wait 1\nstate TYCOON\ntap \"Stone orders\"\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const std::string opened = play_test::After(out, "tap \"Stone orders\"");
  EXPECT_NE(VillageCanvas(opened).find("\"Delivered 0/10\""), std::string::npos) << opened;
  EXPECT_NE(opened.find("canvas \"TradePostBrickCount\" order 0\n  \"0/10\""), std::string::npos) << opened;
  EXPECT_EQ(Count(VillageCanvas(opened), std::regex("button \"Customer[0-3]\"")), 0) << opened;
}

}  // namespace
