// The order cart's content: its rows in the three A/B groups and its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/data/DataManager.h"
#include "core/data/SpreadsheetContainer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"
#include "village/vehicles/OrderCartTemplate.h"

namespace {

// The cart takes its values from a row in each of three pages, so a group that lacks one would
// leave its players' carts without that figure.
TEST(OrderCartContent, ItsThreeRowsAreInEveryGroup) {
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    const auto content = SpreadsheetContainer::LoadShipped(w.Engine().Paths().contentDir / "tables", group);
    ASSERT_TRUE(content) << group;
    const SpreadshetContent& c = content->Content();
    // The list holds plain pointers, which works only while the three pages share one type.
    for (const auto* page : {&c.EarningUp, &c.SpeedUp, &c.Capacity}) {
      const auto row =
          std::find_if(page->begin(), page->end(), [](const auto& r) { return r->Id == OrderCart::kRowId; });
      EXPECT_NE(row, page->end()) << "group " << group;
    }
  }
}

TEST(OrderCartContent, TheShippedCartReadsCleanAndBadValuesKeepTheirDefaults) {
  eng::testing::TestWorld w;
  const OrderCartTemplate shipped =
      OrderCartTemplate::Load(w.Engine().Paths().contentDir / "village" / "OrderCart.json");
  // Read before the faulty text is parsed, because both use the same log. With 0 here, the 4
  // counted later belong to that text alone.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  EXPECT_EQ(shipped.tag, "Traffic");
  EXPECT_EQ(shipped.pauseKind, PauseUnitTypes::CarriageCart) << "its carter can meet the carts' incidents";
  // The cart's own position lies inside its box, so its ray never sees itself.
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_LT(std::abs(shipped.colliderCenter[axis]), shipped.colliderSize[axis] / 2) << axis;

  // Four values are bad: an empty name, a word for the stop distance, a centre of two numbers and
  // an unknown pause kind. Each logs one error, and the good values beside them, such as the
  // maximum of 4 and "Roll", are still read.
  const OrderCartTemplate bad = OrderCartTemplate::Parse(
      R"({"name": "", "tag": "Traffic", "stopDistance": "far", "collider": {"center": [0, 1], "size": [2, 2, 2]},
          "bar": {"speed": 2, "minimum": 2, "maximum": 4, "at": [0, 5, 0]},
          "load": {"name": "Sacks", "at": [0, 1, 0]}, "looks": {"moving": "Roll", "standing": "Rest"},
          "pause": {"kind": "Fisher", "at": [0, 9, 0]}})",
      "OrderCart.json");
  EXPECT_EQ(bad.name, "OrderCart");
  EXPECT_EQ(bad.stopDistance, 6);
  EXPECT_EQ(bad.colliderCenter, (eng::Vec3{0, 1, 0}));
  EXPECT_EQ(bad.colliderSize, (eng::Vec3{2, 2, 2}));
  EXPECT_EQ(bad.barMaximum, 4);
  EXPECT_EQ(bad.movingLook, "Roll");
  EXPECT_FALSE(bad.pauseKind) << "an unknown kind makes no pausable cart";
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 4) << w.Logs().Dump();
  // A missing file yields a usable template of defaults plus an error. It is loaded after the
  // count of 4, which its own message would raise.
  const OrderCartTemplate none = OrderCartTemplate::Load(w.DataDir() / "missing.json");
  EXPECT_EQ(none.stopDistance, 6);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "the order cart is missing"));
}

}  // namespace
