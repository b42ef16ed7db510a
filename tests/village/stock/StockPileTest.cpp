// The stock piles on the buildings: the pieces grow and shrink one after
// another as the shown count changes, and the stone yard's pile stays as
// the scene set it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/stock/BuildingStockManagementBase.h"

namespace {

using Wrenfall::InventoryPlugin::InventoryController;

constexpr float kStep = 0.0025f;

// A pile shown with a count of the test's choice.
struct CountPile : BuildingStockManagementBase {
  void Show(float count) {
    _objectCount = count;
    ObjectsSetActive();
  }
};

class StockPile : public village_test::VillageTest {
 protected:
  InventoryController& Inventory() { return *InventoryController::Instance(); }
  void Set(InventoryItemTypes item, int count) {
    Inventory().AddItem(item, count - Inventory().GetQuantity(item));
  }

  // A pile of `pieces` pieces at scale zero, showing `item`; its start step has run.
  template <class Pile>
  Pile& MakePile(int pieces) {
    eng::SceneObject& holder = w_.Engine().Scenes().LoadedScenes().front()->CreateObject("TestPile");
    for (int i = 0; i < pieces; ++i) {
      eng::SceneObject& piece = w_.Engine().Scenes().LoadedScenes().front()->CreateObject(
          "Piece" + std::to_string(i), &holder.GetTransform());
      piece.GetTransform().SetLocalScale({0, 0, 0});
    }
    auto& pile = holder.AddComponent<Pile>();
    for (eng::Transform* t : holder.GetTransform().Children()) pile._objects.emplace_back(&t->Owner());
    return pile;
  }
  static float Scale(const BuildingStockManagementBase& pile, int i) {
    return pile._objects[i]->GetTransform().LocalScale().x;
  }
  // When each piece's scale first leaves the value it has now, in seconds
  // from now (-1 when it has not moved by `seconds`).
  std::vector<float> StartTimes(const BuildingStockManagementBase& pile, float seconds) {
    std::vector<float> at(pile._objects.size(), -1), from;
    for (std::size_t i = 0; i < pile._objects.size(); ++i) from.push_back(Scale(pile, static_cast<int>(i)));
    for (float t = 0; t < seconds; t += kStep) {
      w_.Frames(1, kStep);
      for (std::size_t i = 0; i < at.size(); ++i)
        if (at[i] < 0 && Scale(pile, static_cast<int>(i)) != from[i]) at[i] = t;
    }
    return at;
  }
};

// A start time within one step after the wanted delay.
void ExpectStart(const std::vector<float>& at, int piece, float delay) {
  EXPECT_GE(at[piece], delay - kStep) << "piece " << piece;
  EXPECT_LE(at[piece], delay + kStep) << "piece " << piece;
}

TEST_F(StockPile, PiecesGrowInTurnAndShrinkFromTheTop) {
  Build();
  Set(InventoryItemTypes::FOOD, 0);
  auto& pile = MakePile<CookHouseStockManagement>(6);
  w_.Frames(1);
  EXPECT_EQ(pile.ObjectCount(), 0);

  Set(InventoryItemTypes::FOOD, 4);
  std::vector<float> at = StartTimes(pile, 0.6f);
  for (int i = 0; i < 4; ++i) ExpectStart(at, i, 0.075f * static_cast<float>(i + 1));
  EXPECT_EQ(at[4], -1);
  EXPECT_EQ(at[5], -1);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Scale(pile, i), 1) << i;

  Set(InventoryItemTypes::FOOD, 2);
  at = StartTimes(pile, 0.4f);
  ExpectStart(at, 3, 0);
  ExpectStart(at, 2, 0.075f);
  EXPECT_EQ(at[0], -1) << "already shown: no tween";
  EXPECT_EQ(at[1], -1);
  EXPECT_FLOAT_EQ(Scale(pile, 2), 0);
  EXPECT_FLOAT_EQ(Scale(pile, 3), 0);
  for (auto& piece : pile._objects) EXPECT_TRUE(piece->ActiveSelf()) << "hidden pieces stay active";

  // A piece already at the wanted scale takes no turn: growing to 3 grows
  // piece 2 after the first step, not the third.
  Set(InventoryItemTypes::FOOD, 3);
  at = StartTimes(pile, 0.4f);
  ExpectStart(at, 2, 0.075f);
}

TEST_F(StockPile, AFractionalCountShowsOnlyTheWholePieces) {
  Build();
  auto& pile = MakePile<CountPile>(6);
  w_.Frames(1);
  pile.Show(2.5f);
  w_.Seconds(1);
  EXPECT_FLOAT_EQ(Scale(pile, 0), 1);
  EXPECT_FLOAT_EQ(Scale(pile, 1), 1);
  EXPECT_FLOAT_EQ(Scale(pile, 2), 0);
}

TEST_F(StockPile, EachPileFollowsItsOwnItemAndTheYardsNeverMoves) {
  Build();
  Set(InventoryItemTypes::FOOD, 1);
  Set(InventoryItemTypes::STONE_CUT, 2);
  auto& food = MakePile<CookHouseStockManagement>(4);
  auto& stone = MakePile<StoneCuttingStockManagement>(4);
  auto& yard = MakePile<StoneYardStockManagement>(4);
  yard._objects[1]->GetTransform().SetLocalScale({1, 1, 1});
  w_.Seconds(1);
  EXPECT_EQ(food.ObjectCount(), 1) << "at start, the count of its item";
  EXPECT_EQ(stone.ObjectCount(), 2);
  EXPECT_FLOAT_EQ(Scale(stone, 1), 1);

  Set(InventoryItemTypes::STONE_CUT, 3);
  Set(InventoryItemTypes::FOOD, 4);
  Set(InventoryItemTypes::STONE_BROKE, 9);
  w_.Seconds(1);
  EXPECT_EQ(food.ObjectCount(), 4);
  EXPECT_EQ(stone.ObjectCount(), 3);
  EXPECT_FLOAT_EQ(Scale(stone, 2), 1);
  EXPECT_FLOAT_EQ(Scale(stone, 3), 0);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Scale(yard, i), i == 1 ? 1 : 0) << "the yard's look stays";
}

}  // namespace
