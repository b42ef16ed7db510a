// The trade orders as the designers write them: the shipped file gives both
// trade buildings their cards, backgrounds and bricks, the bubble texts follow
// the language, and damaged entries are reported and left out.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/log/Log.h"
#include "presentation/localization/LocalizationLoader.h"
#include "tests/village/orders/TradeOrderFixture.h"
#include "village/scene/BuildTradeOrders.h"

namespace {

using village_test::TradeOrderTest;

// Content is checked at both ends: the shipped file must load without an error and fill both order
// handlers, and a damaged file must lose only its bad entries. The fixture builds the village from
// the shipped file, so the first two tests just read the result. The damage test then calls
// BuildTradeOrders again on the living scene with a file of its own, and counts errors from a
// baseline taken just before that call.
TEST_F(TradeOrderTest, TheShippedOrdersGiveBothBuildingsTheirCardsBackgroundsAndBricks) {
  Start();
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 0) << w_.Logs().Dump();
  for (OrderHandler* h : {&Stone(), &Food()}) {
    SCOPED_TRACE(h->Owner().Name());
    EXPECT_GE(h->NewState->OrderDataList.size(), 3u);
    EXPECT_GE(h->NewState->SpecialOrderDataList.size(), 1u);
    EXPECT_EQ(h->IconBGList.size(), 4u);
    // Thirty seconds is also the value kept when a file's countdown cannot be read, as the damage
    // test shows.
    EXPECT_EQ(h->WaitingState->_countdownDuration, 30);
    for (const auto* list : {&h->NewState->OrderDataList, &h->NewState->SpecialOrderDataList})
      for (const auto& card : *list) {
        EXPECT_GT(card->OrderAmount, 0) << card->ID;
        // The reward can be paid fifty times over, and that product has to fit a signed 32-bit
        // number. The cast widens it first, so the check itself cannot overflow: 42949672 x 50 =
        // 2147483600 still fits, 42949673 x 50 does not.
        EXPECT_LT(static_cast<long long>(card->Reward) * 50, 1LL << 31) << card->ID;
        EXPECT_FALSE(card->localizationKey.empty()) << card->ID;
      }
  }
  EXPECT_EQ(StoneBricks()._bricks.size(), 20u);
  EXPECT_EQ(eng::FindObjectOfType<FoodPost>()->BrickShowHandler->_bricks.size(), 20u);
  EXPECT_EQ(Stone().ItemType, InventoryItemTypes::STONE_CUT);
  EXPECT_EQ(Food().ItemType, InventoryItemTypes::FOOD);
  EXPECT_EQ(Food().SelectedBuilding, BuildingType::FoodPost);
}

TEST_F(TradeOrderTest, TheBubbleTextsFollowTheLanguage) {
  Start();
  // One reference serves both languages, so the text has to change under a card that is already
  // loaded.
  const OrderDataSO& mason = *Stone().NewState->OrderDataList.front();
  LocalizationLoader::LoadLocalization("en");
  EXPECT_EQ(mason.Text, "A few blocks for my new workshop, if you please.");
  LocalizationLoader::LoadLocalization("de");
  EXPECT_EQ(mason.Text, "Ein paar Blöcke für meine neue Werkstatt, bitte.");
  ToOffer(Stone());
  // The first stone order puts the first card of the list into slot 0, which is selected at the
  // start, so the bubble must carry the mason's German text.
  EXPECT_EQ(Text(Stone().NewState->_bubbleText), mason.Text);
}

TEST_F(TradeOrderTest, DamagedOrderEntriesAreReportedAndLeftOut) {
  Start();
  // A building that already has cards refuses a second list. Emptying the stone lists lets the new
  // file fill them, while the food post keeps its cards to show the refusal.
  Stone().NewState->OrderDataList.clear();
  Stone().NewState->SpecialOrderDataList.clear();
  const auto file = w_.DataDir() / "TradeOrders.json";
  // The stream is a temporary that closes at the end of this statement, so the file is completely
  // written before it is read.
  std::ofstream(file) << R"({"orders": [
      {"building": "House", "cards": []},
      {"building": "TradePost", "countdown": "soon", "backgrounds": ["A", "B"], "bricks": {"count": 0},
       "cards": [{"id": "Fine", "amount": 4, "reward": 100, "text": "ORDER_STONE_MASON"},
                 {"id": "NoText", "amount": 4, "reward": 100},
                 {"id": "Nothing", "amount": 0, "reward": 100, "text": "ORDER_STONE_WELL"},
                 {"id": "TooRich", "amount": 4, "reward": 50000000, "text": "ORDER_STONE_WELL"}],
       "special": [{"id": "Vip", "amount": 9, "reward": 42949672, "text": "ORDER_STONE_DUKE"}]},
      {"building": "FoodPost", "bricks": {"count": 0}, "cards": [{"id": "Twice", "amount": 1, "reward": 1, "text": "T"}]}]})";
  const int before = w_.Logs().Count(eng::LogLevel::Error);
  BuildTradeOrders(*w_.Engine().Scenes().LoadedScenes().front(), village_->finder, file);
  // The other three cards fail for different reasons: no text, an amount of zero, and a reward of
  // 50000000, which times fifty is 2500000000 and too large.
  ASSERT_EQ(Stone().NewState->OrderDataList.size(), 1u);
  EXPECT_EQ(Stone().NewState->OrderDataList[0]->ID, "Fine");
  ASSERT_EQ(Stone().NewState->SpecialOrderDataList.size(), 1u) << "42949672 x 50 stays below 2^31";
  EXPECT_EQ(Stone().WaitingState->_countdownDuration, 30) << "a countdown that is no number keeps 30 s";
  // The short list of backgrounds is reported and still taken over as it stands.
  EXPECT_EQ(Stone().IconBGList.size(), 2u);
  // Four is the number of cards the shipped file gave the food post.
  EXPECT_EQ(Food().NewState->OrderDataList.size(), 4u) << "a second list of the food post is left out";
  // The house, the countdown, both lists of backgrounds, the three bad cards, the food post's second list.
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error) - before, 8) << w_.Logs().Dump();
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "fifty times the reward"));

  // A file that does not exist ends in an error message and not in a crash.
  BuildTradeOrders(*w_.Engine().Scenes().LoadedScenes().front(), village_->finder,
                   w_.DataDir() / "none.json");
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "the trade buildings take no orders"));
}

}  // namespace
