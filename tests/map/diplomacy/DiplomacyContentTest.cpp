// The designer's diplomatic options: the shipped file, and a file with
// broken rows, which are reported and skipped while the rest is offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "map/diplomacy/DiplomacyContent.h"

namespace {

namespace fs = std::filesystem;

TEST(DiplomacyContent, TheShippedOptionsFillEveryListWithTheVassalFourthInTheMiddle) {
  eng::testing::TestWorld w;
  eng::Resources& resources = w.Engine().Resources();
  const DiplomacyContent content =
      DiplomacyContent::Load(fs::path(KINGDOM_SOURCE_DIR) / "content/map/Diplomacy.json", resources);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  EXPECT_FALSE(content.low.empty());
  // Checked with an assertion that stops the test, because the fourth entry is read by index right
  // after.
  ASSERT_GE(content.middle.size(), 4u);
  EXPECT_EQ(content.middle[3].Data->localizationKey, "DIPLO_MID_VASSAL");
  EXPECT_FALSE(content.high.empty());
  ASSERT_TRUE(content.tutorial.Data);
  for (const auto& sprite : content.relationSprites) EXPECT_TRUE(sprite);
  // Registered for the language loader, the fail texts too.
  EXPECT_EQ(resources.Load<ButtonActionSO>("Diplomacy/DIPLO_MID_TRADE"), content.middle[1].Data);
  EXPECT_EQ(resources.Load<TextSO>("Diplomacy/DIPLO_MID_TRADE_FAIL"), content.middle[1].Data->FailText);
  const ButtonActionSO& trade = *content.middle[1].Data;
  EXPECT_TRUE(trade.HasChance);
  EXPECT_FLOAT_EQ(trade.Chance, 60);
  EXPECT_EQ(trade.MoneyType, DiplomacyPayType::PerSec);
  EXPECT_TRUE(trade.IsMoneyTimer);
  EXPECT_EQ(content.high.back().Data->IsRewarded, true);
}

TEST(DiplomacyContent, BrokenRowsAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const DiplomacyContent content = DiplomacyContent::Parse(
      R"({"low": [{"key": "A", "moneyChange": -5}, {"moneyChange": 3}, {"key": "B", "moneyType": "Lots"},
                  {"key": "C", "chance": "high"}, {"key": "D", "fail": 7}, "E"],
          "middle": {"key": "F"},
          "relationSprites": ["only one"]})",
      "Diplomacy.json", w.Engine().Resources());
  // Only the row with key A survives; a broken row costs itself and not its neighbours.
  ASSERT_EQ(content.low.size(), 1u);
  EXPECT_EQ(content.low[0].Data->MoneyChange, -5);
  EXPECT_EQ(content.low[0].Data->MoneyType, DiplomacyPayType::Fixed) << "the default";
  EXPECT_TRUE(content.middle.empty());
  EXPECT_FALSE(content.tutorial.Data);
  // Five bad rows in the low list, a middle list that is no array and a sprite list with a single
  // entry make seven. The absent high list and tutorial add nothing.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 7) << w.Logs().Dump();
  // Rows are numbered from one in the message, so B, the third entry, is option 3.
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "low option 3 (B) has a wrong \"moneyType\""));

  // A second world starts with an empty log, so the single error for the unreadable file can be
  // counted alone.
  eng::testing::TestWorld missing;
  EXPECT_TRUE(
      DiplomacyContent::Load("/nonexistent/Diplomacy.json", missing.Engine().Resources()).low.empty());
  EXPECT_EQ(missing.Logs().Count(eng::LogLevel::Error), 1);
}

}  // namespace
