// The village's market in a scene with the core and the map's records: each
// sell widget sells a batch of its good for gold paid into the first land,
// or the same batch at fifty times the price for a gem fee.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/inventory/InventoryController.h"
#include "presentation/scene/UiBuilder.h"
#include "tests/map/lands/MapFixture.h"
#include "village/scene/BuildSellGoods.h"

namespace {

using Wrenfall::InventoryPlugin::InventoryController;

class SellGoodsTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    eng::Scene& scene = w_.Engine().Scenes().ActiveScene();
    market_ = BuildSellGoods(scene, UiBuilder(scene).Canvas("Village", 0));
    ASSERT_EQ(market_.widgets.size(), 4u) << w_.Logs().Dump();
    market_.panel->SetActive(true);
    food_ = market_.widgets.front();
    ASSERT_EQ(food_->inventoryType, InventoryItemTypes::FOOD);
  }
  InventoryController& Inventory() { return *InventoryController::Instance(); }
  void Set(InventoryItemTypes type, int amount) {
    Inventory().AddItem(type, amount - Inventory().GetQuantity(type));
  }
  double FirstLandMoney() { return Map().GetInitialLandData()->GetMoney(); }
  bool Plain() { return food_->_sellButton->Interactable(); }
  bool Gem() { return food_->_sell50xButton->Interactable(); }

  SellGoodsObjects market_;
  SellInventoryHandler* food_ = nullptr;
};

TEST_F(SellGoodsTest, TheButtonsFollowTheGoodAndTheGemsAndSalesPayTheFirstLand) {
  EXPECT_EQ(food_->_sellCountText->Text(), "5");
  EXPECT_EQ(food_->_sellPriceText->Text(), "5K");
  EXPECT_EQ(food_->_sellPrice50xText->Text(), "250K");

  Set(InventoryItemTypes::GEM, 49);
  Set(InventoryItemTypes::FOOD, 4);
  EXPECT_FALSE(Plain());
  EXPECT_FALSE(Gem());
  Set(InventoryItemTypes::FOOD, 5);
  EXPECT_TRUE(Plain());
  EXPECT_FALSE(Gem()) << "49 gems";
  Set(InventoryItemTypes::GEM, 50);
  EXPECT_TRUE(Gem()) << "the gem count refreshes the widget";

  const double money = FirstLandMoney();
  food_->OnSellButtonPressed();
  EXPECT_EQ(Inventory().GetQuantity(InventoryItemTypes::FOOD), 0);
  EXPECT_DOUBLE_EQ(FirstLandMoney(), money + 5000);
  EXPECT_FALSE(Plain());
  food_->OnSellButtonPressed();
  EXPECT_DOUBLE_EQ(FirstLandMoney(), money + 5000) << "nothing left to sell";

  Set(InventoryItemTypes::FOOD, 7);
  food_->On50xButtonPressed();
  EXPECT_EQ(Inventory().GetQuantity(InventoryItemTypes::FOOD), 2);
  EXPECT_EQ(Inventory().GetQuantity(InventoryItemTypes::GEM), 0);
  EXPECT_DOUBLE_EQ(FirstLandMoney(), money + 5000 + 250000);

  // Too few gems: nothing is spent; too little of the good: the gems stay.
  Set(InventoryItemTypes::FOOD, 5);
  Set(InventoryItemTypes::GEM, 49);
  food_->On50xButtonPressed();
  EXPECT_EQ(Inventory().GetQuantity(InventoryItemTypes::FOOD), 5);
  Set(InventoryItemTypes::FOOD, 4);
  Set(InventoryItemTypes::GEM, 60);
  food_->On50xButtonPressed();
  EXPECT_EQ(Inventory().GetQuantity(InventoryItemTypes::GEM), 60);
  EXPECT_DOUBLE_EQ(FirstLandMoney(), money + 255000);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(SellGoodsTest, AnUnrelatedGoodLeavesTheWidgetAsItIs) {
  Set(InventoryItemTypes::FOOD, 5);
  ASSERT_TRUE(Plain());
  // Changed by hand behind the widget's back; only a change it listens to repaints it.
  food_->_sellButton->SetInteractable(false);
  Set(InventoryItemTypes::WOOD, 30);
  EXPECT_FALSE(Plain()) << "a change of wood does not refresh the food widget";
  Set(InventoryItemTypes::GEM, 1);
  EXPECT_TRUE(Plain());
  // Without its labels the widget does nothing at all.
  food_->_sellButton->SetInteractable(false);
  food_->_sellPrice50xText.Reset();
  food_->UpdateUI();
  EXPECT_FALSE(Plain());
}

TEST(SellGoodsContent, BadRowsAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const auto rows = ParseSellGoods(
      R"({"goods": [{"good": "WOOD", "name": "UI_GOOD_WOOD", "sellPrice": 4000},
                    {"good": "GEM"}, {"good": "GOLDDUST"}, {"good": "WOOD"},
                    {"good": "FOOD", "sellCount": "many"}]})",
      "SellGoods.json");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].good, InventoryItemTypes::WOOD);
  EXPECT_EQ(rows[0].sellPrice, 4000);
  EXPECT_EQ(rows[0].sellCount, 5) << "missing numbers keep their usual value";
  EXPECT_EQ(rows[1].good, InventoryItemTypes::FOOD);
  EXPECT_EQ(rows[1].sellCount, 5);
  EXPECT_GE(w.Logs().Count(eng::LogLevel::Error), 4) << w.Logs().Dump();
  EXPECT_TRUE(ParseSellGoods("[]", "SellGoods.json").empty());
}

}  // namespace
