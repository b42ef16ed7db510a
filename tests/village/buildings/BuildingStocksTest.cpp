// The stocks the village buildings hold: the cookhouse's waiting loads and
// its food, the stone yard's broken stone, their full warnings and the
// counters those warnings leave in the save.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/neighbours/IRemoveRubbleManager.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/Cookhouse.h"
#include "village/buildings/Stoneyard.h"
#include "village/loading/LoadingHandler.h"
#include "village/workers/WorkerQueueGenerator.h"

namespace {

using Wrenfall::InventoryPlugin::InventoryController;

// Stands in for the worker queue: it moves nobody and counts the requests to close up, so a test
// can see that a finished bar reached the queue even when nothing was cooked.
struct RecordingQueue : WorkerQueueGenerator {
  int closeUps = 0;
  void SetNewPositionsWorkers(IQueueableWorker* /*worker*/) override { ++closeUps; }
};

// Counts the requests to open the pop-up. The registry holds a pointer to it, so a test that
// registers a local one must unregister it before leaving.
struct RecordingRubbleRemoval : IRemoveRubbleManager {
  int opened = 0;
  void ActivatePopUp() override { ++opened; }
};

class BuildingStocks : public village_test::VillageTest {
 protected:
  InventoryController& Inventory() { return *InventoryController::Instance(); }
  // AddFood takes a change, not a total, so the difference is added: going from 11 to 8 adds -3.
  void SetFood(int food) { Inventory().AddFood(food - Inventory().GetQuantity(InventoryItemTypes::FOOD)); }
  int Food() { return Inventory().GetQuantity(InventoryItemTypes::FOOD); }
  double Money() { return Game().Map->GetInitialLandData()->GetMoney(); }
  // The money texts floating over the buildings now.
  int MoneyTexts() {
    // rfind from position 0 can match only at the start of the text, so a label with the colour
    // tag further in is not counted.
    int n = 0;
    for (eng::TextLabel* label : w_.FindAll<eng::TextLabel>(false))
      if (label->Text().rfind("<color=#4BD421>", 0) == 0) ++n;
    return n;
  }
  // Needs Build() first. The reference cast throws if the object is no Cookhouse, and one frame
  // runs after the unlock before a test touches the building.
  Cookhouse& TheCookhouse() {
    auto& cookhouse = dynamic_cast<Cookhouse&>(B("Cookhouse"));
    cookhouse.UnlockBuilding();
    w_.Frames(1);
    return cookhouse;
  }
};

TEST_F(BuildingStocks, ACookhouseTakesALoadOnlyWhileItsFoodIsBelowItsCapacity) {
  Build();
  Cookhouse& cookhouse = TheCookhouse();
  cookhouse.capacity = 10;
  SetFood(9);
  cookhouse.DeliverProduct();
  EXPECT_EQ(cookhouse.CurrentCapacity, 1);
  // The default of -1 tells a missing key from a saved count.
  EXPECT_FLOAT_EQ(Game().GetFloat("CookhouseCookhouseCurrentCapacity", -1), 1) << "saved at once";
  SetFood(10);
  cookhouse.DeliverProduct();
  EXPECT_EQ(cookhouse.CurrentCapacity, 1) << "dropped: the food stock is at the capacity";
  // One load already waits, so 9 food and that load would make 10 if both counted, and this
  // delivery would be dropped.
  SetFood(9);
  cookhouse.DeliverProduct();
  EXPECT_EQ(cookhouse.CurrentCapacity, 2) << "the waiting loads do not count, only the food";
}

TEST_F(BuildingStocks, TheCookhouseWarningShowsWithinOneOfTheCapacityAndCountsEachSwitchOn) {
  Build();
  Cookhouse& cookhouse = TheCookhouse();
  cookhouse.capacity = 10;
  // The order matters. With a capacity of 10 the warning is on from 9 to 11 and off again at 12,
  // as the distance counts in both directions. Only the changes from off to on are counted: 8 to
  // 9, and later 8 to 11. The steps inside the range leave it on and add nothing, hence 2.
  const std::vector<std::pair<int, bool>> steps = {{8, false},  {9, true},  {10, true}, {11, true},
                                                   {12, false}, {8, false}, {11, true}, {9, true}};
  for (const auto& [food, shown] : steps) {
    SetFood(food);
    cookhouse.CheckIsCapacityFull();
    EXPECT_EQ(cookhouse._warningObject->ActiveSelf(), shown) << food;
  }
  EXPECT_EQ(Game().GetInt("cookHouseFullCount", 0), 2);

  // Without a warning object nothing shows and nothing is counted.
  cookhouse._warningObject = nullptr;
  // Going from 8 to 10 would be a third switch-on if there were an object to show.
  SetFood(8);
  cookhouse.CheckIsCapacityFull();
  SetFood(10);
  cookhouse.CheckIsCapacityFull();
  EXPECT_EQ(Game().GetInt("cookHouseFullCount", 0), 2);
}

TEST_F(BuildingStocks, ACompletedBarCooksOneWaitingLoadIntoFoodAndMoney) {
  Build();
  Cookhouse& cookhouse = TheCookhouse();
  auto& queue = cookhouse.Owner().AddComponent<RecordingQueue>();
  cookhouse._queueManager = &queue;
  std::vector<std::pair<InventoryItemTypes, int>> created;
  // The event is shared by the class and the handler writes to a local vector, so the subscription
  // has to be removed before the test ends.
  const auto sub = Cookhouse::OnFoodCreated->Add([&](InventoryItemTypes t, int n) {
    created.push_back({t, n});
  });
  LoadingHandler* bar = cookhouse.LoadingHandler();
  ASSERT_NE(bar, nullptr);
  cookhouse.capacity = 10;
  // The fraction tells cutting off from rounding: 57.9 must pay 57, not 58.
  cookhouse.Earning = 57.9;
  SetFood(9);

  // No waiting load: the bar ends, the queue closes up, nothing is paid.
  const double money = Money();
  bar->_loadingObject->SetActive(true);  // as if a run had just filled it
  bar->OnUpdateFinished.Raise();
  EXPECT_FALSE(bar->_loadingObject->ActiveSelf()) << "the bar is hidden";
  EXPECT_EQ(queue.closeUps, 1);
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(Food(), 9);
  EXPECT_TRUE(created.empty());

  // Two loads accepted below the capacity are both cooked: the food passes it.
  cookhouse.DeliverProduct();
  cookhouse.DeliverProduct();
  ASSERT_EQ(cookhouse.CurrentCapacity, 2);
  // The first bar brings the food to 10, which is the capacity, and the second still cooks and
  // brings it to 11. The limit is applied when a load is delivered, not when it is cooked.
  for (int n = 1; n <= 2; ++n) {
    bar->OnUpdateFinished.Raise();
    EXPECT_EQ(Money(), money + 57 * n) << "(int) Earning x the boost";
    EXPECT_EQ(Food(), 9 + n);
    EXPECT_EQ(cookhouse.CurrentCapacity, 2 - n);
  }
  EXPECT_EQ(created, (std::vector<std::pair<InventoryItemTypes, int>>{{InventoryItemTypes::FOOD, 1},
                                                                      {InventoryItemTypes::FOOD, 1}}));
  // One close-up from the empty run and two from the cooked loads.
  EXPECT_EQ(queue.closeUps, 3);
  w_.Frames(2);
  EXPECT_EQ(MoneyTexts(), 2) << "an income text per cooked load";
  EXPECT_FLOAT_EQ(cookhouse.GetFillAmount(), 1.1f) << "11 food over 10";
  // A capacity of zero gives an empty fill instead of a division by zero. Above the capacity the
  // fill is not cut at 1, unlike the stone yard's ratio.
  cookhouse.capacity = 0;
  EXPECT_EQ(cookhouse.GetFillAmount(), 0);

  // A disabled cookhouse no longer listens to its bar.
  cookhouse.SetEnabled(false);
  // The frame lets the disabling take effect before the bar is raised again. The count of
  // close-ups staying at 3 shows that the handler is gone.
  w_.Frames(1);
  cookhouse.DeliverProduct();
  bar->OnUpdateFinished.Raise();
  EXPECT_EQ(queue.closeUps, 3);
  Cookhouse::OnFoodCreated->Remove(sub);
}

TEST_F(BuildingStocks, TheStoneYardWarnsWithinLessThanOneOfItsCapacityAndOffersTheRubbleRemoval) {
  RecordingRubbleRemoval removal;
  IRemoveRubbleManager::Register(&removal);
  Build();
  auto& yard = dynamic_cast<Stoneyard&>(B("Stoneyard"));
  yard.UnlockBuilding();
  w_.Frames(1);
  yard.capacity = 100;
  // The amount of stone and what must show at it: full stands for both the warning and the
  // particle, button for the rubble removal, which appears well before the yard is full.
  struct Case {
    double stone;
    bool full, button;
  };
  // With a capacity of 100 the button shows from 85 on, while 84.9 is still too little. The
  // warning needs less than 1 of free room: 99 leaves exactly 1 and stays off, 99.5 leaves 0.5 and
  // turns it on. It turns on at the first 99.5, stays on at 100, goes off at 99 and turns on
  // again, which makes the count of 2 below.
  const Case cases[] = {{0, false, false},  {84.9, false, false}, {85, false, true}, {99, false, true},
                        {99.5, true, true}, {100, true, true},    {99, false, true}, {99.5, true, true}};
  for (const Case& c : cases) {
    // The method takes a change, so the current stone is subtracted; going from 100 back to 99
    // adds -1.
    yard.AddToCurrentCapacity(c.stone - yard.CurrentCapacity);
    EXPECT_EQ(yard._warningObject->ActiveSelf(), c.full) << c.stone;
    EXPECT_EQ(yard._fullParticle->ActiveSelf(), c.full) << c.stone;
    EXPECT_EQ(yard._removeRubbleObject->ActiveSelf(), c.button) << c.stone;
  }
  EXPECT_EQ(Game().GetInt("stoneYardFullCount", 0), 2);

  // Goes through the button itself, so the link from the click to the registered manager is tested
  // too.
  yard._removeRubbleObject->GetComponentInChildren<eng::Button>(true)->OnClick.Invoke();
  EXPECT_EQ(removal.opened, 1);
  IRemoveRubbleManager::Unregister(&removal);
  yard.OnRemoveRubbleButtonClicked();  // nobody to open it: nothing happens
  EXPECT_EQ(removal.opened, 1);
}

TEST_F(BuildingStocks, TheStoneYardRatioStaysWithinZeroAndOneAndItsEventsCarryTheSignedAmount) {
  Build();
  auto& yard = dynamic_cast<Stoneyard&>(B("Stoneyard"));
  // Without capacity the ratio is 0 rather than the result of a division by zero.
  yard.capacity = 0;
  EXPECT_EQ(yard.GetRatio(), 0);
  yard.capacity = 200;
  yard.CurrentCapacity = 50;
  EXPECT_EQ(yard.GetRatio(), 0.25);
  // 250 of 200 would be 1.25; the ratio is cut to 1.
  yard.CurrentCapacity = 250;
  EXPECT_EQ(yard.GetRatio(), 1);

  double incoming = 0;
  // Both handlers add to the same sum, so the sign shows: 12 and -5 give 7, while a decrease
  // passed on as 5 would give 17.
  yard.OnCapacityIncreasedAction.Add([&](double v) { incoming += v; });
  yard.OnCapacityDecreasedAction.Add([&](double v) { incoming += v; });
  // The calls go through the base type and must still raise the yard's own events.
  UpgradeableBuilding& asBuilding = yard;
  asBuilding.OnCapacityIncreased(12);
  asBuilding.OnCapacityDecreased(-5);
  EXPECT_EQ(incoming, 7) << "a decrease carries its negative amount unchanged";
}

}  // namespace
