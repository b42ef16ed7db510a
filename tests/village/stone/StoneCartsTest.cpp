// The stone chain's movers and buildings in the village: the rubble carts'
// pay, their fall-backs and their hiding while no rubble is offered, the
// stone carts' waits and the stone cutting's bar, the depot's looks, the
// first carts of the stone cutting and the trade post, the trade post's
// release, the carts' incidents, and the movers' rows in every A/B group.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/ITutorialSubstep.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/storage/Paths.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/ambient/RandomPause.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/Stoneyard.h"
#include "village/buildings/TradePost.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/scene/StoneChainLayout.h"
#include "village/stone/Carriage.h"
#include "village/stone/StoneCutting.h"
#include "village/upgrades/BaseUpgradeButton.h"
#include "village/vehicles/OrderCart.h"
#include "village/vehicles/StableVehicle.h"
#include "village/vehicles/StoneCart.h"

namespace {

using Wrenfall::InventoryPlugin::InventoryController;

// The village tutorial's sub-steps that the stone chain completes, one of them current.
struct Steps : ITycoonSubStepHolder {
  // Holds its two events itself, so the references it hands out stay good for as long as the step
  // lives.
  struct Step : ITutorialSubstep {
    eng::SceneEvent<> start, complete;
    eng::SceneEvent<>& OnStartFunctions() override { return start; }
    eng::SceneEvent<>& OnCompleteFunctions() override { return complete; }
  };
  // The tests tell these apart by address alone, so they must not be copied or moved while a test
  // runs.
  Step watch, stonecut, stoneyard;
  // Filled in the order of the calls, with repeats kept, so a test can check the full history or
  // just the last entry.
  std::vector<const ITutorialSubstep*> completed;
  void OnLandOwnerChanged(int) override {}
  void StartMissionActivationStep() override {}
  bool IsTycoonStartActive() const override { return false; }
  const ITutorialSubstep* HandCartWatchSubStep() const override { return &watch; }
  const ITutorialSubstep* UnlockStonecutSubStep() const override { return &stonecut; }
  const ITutorialSubstep* UnlockStoneyardSubStep() const override { return &stoneyard; }
  void CompleteSubState(const ITutorialSubstep* step) override { completed.push_back(step); }
};

// Stands in for the tutorial and lets a test choose the current sub-step. Several effects of the
// stone chain happen only while their own sub-step is current, so a test sets it just before the
// action it checks.
struct CurrentStep : village_test::FakeTutorial {
  // Null means that no sub-step is current, the state in which the tests start.
  const ITutorialSubstep* current = nullptr;
  const ITutorialSubstep* GetCurrentSubStep() const override { return current; }
};

// Each test calls BuildChain itself instead of relying on a SetUp, because the saved values it
// wants to change must be in place before the village is built.
class StoneCarts : public village_test::VillageTest {
 protected:
  // The steps are a member of this fixture, so they are taken out of the registry before they are
  // destroyed; otherwise it would keep a dangling pointer.
  void TearDown() override {
    ITycoonSubStepHolder::Unregister(&steps_);
    village_test::VillageTest::TearDown();
  }
  // The village with the yard built, the hand cart hired, the stone
  // cutting built with one stone cart and House_2 the only building with rubble.
  void BuildChain(const std::function<void(GameData&)>& more = {}) {
    // Registered before Build, so that the holder is already in place while the village is being
    // built.
    ITycoonSubStepHolder::Register(&steps_);
    Build([&](GameData& game) {
      game.Tutorial->TycoonStepsCompleted = true;
      // The saved key is the kind, the id and "Unlocked" run together, such as
      // "HouseHouse_1Unlocked". House_2 is missing from the list, which leaves it as the one
      // building that offers rubble.
      for (const char* waiting :
           {"HouseHouse_1", "HouseHouse_3", "HouseHouse_4", "HouseHouse_5", "HouseHouse_6", "HouseHouse_7",
            "FarmFarm", "WatermillWatermill", "BarracksBarracks", "RoyalhouseRoyalhouse"})
        game.SetInt(std::string(waiting) + "Unlocked", 4);
      game.SetInt("StoneyardStoneyardUnlocked", 1);
      game.SetInt("CarriageCarriageUnlocked", 1);  // its carts come at starts that find it open
      game.SetInt("Carriage_Carriage_HandCart_Hire", 1);
      game.SetInt("StoneCuttingStoneCuttingUnlocked", 1);
      game.SetInt("StoneCutting_StoneCutting_Hire", 1);
      // Runs after the defaults, so a test can overwrite them, as one does by setting the yard's
      // key back to 0. An empty function counts as false and is skipped.
      if (more) more(game);
    });
    // Swaps the base fixture's tutorial for the one whose current sub-step the tests can set. It
    // has to happen before the change to TYCOON below, so that this state is entered with the
    // settable one.
    ITycoonTutorialManager::Unregister(&tutorial_);
    ITycoonTutorialManager::Register(&current_);
    rig_->To(GameStates::TYCOON);
    // With income running, the exact comparisons of Money() would also see sums that no cart
    // earned.
    village_->income.SetEnabled(false);  // the kingdom tick is not what these tests watch
    w_.Frames(1);
    // Casting to a reference throws when the building is of another class, so a wrong type fails
    // here and never turns into a null pointer.
    yard_ = &dynamic_cast<Stoneyard&>(B("Stoneyard"));
    cutting_ = &dynamic_cast<StoneCutting&>(B("StoneCutting"));
  }
  double Money() { return Game().Map->GetInitialLandData()->GetMoney(); }
  int CutStone() { return InventoryController::Instance()->GetQuantity(InventoryItemTypes::STONE_CUT); }
  // A missing bar counts as not working, so the checks need no null test of their own.
  static bool Working(const LoadingHandler* bar) { return bar && bar->IsLoadingActive(); }

  Steps steps_;
  CurrentStep current_;
  // Null until BuildChain has run.
  Stoneyard* yard_ = nullptr;
  StoneCutting* cutting_ = nullptr;
};

// Puts the cart straight into the dumping state and ends its loading by hand, then lets it drive
// home by itself for the second payment.
TEST_F(StoneCarts, ATrimmedRubbleCartIsPaidItsLoadAtTheYardAndItsFullLoadAtHome) {
  BuildChain();
  HandCart& cart = *eng::FindObjectOfType<HandCart>();
  EXPECT_EQ(cart.RowId(), "Carriage_HandCart");
  EXPECT_EQ(cart.GetSpeed(), 10);
  EXPECT_DOUBLE_EQ(cart.Capacity, 5) << "its Capacity row";
  EXPECT_DOUBLE_EQ(cart.Earning, 2) << "its EarningUp row";
  // The yard's rate of 10 differs from the cart's own 2, so the sums show which rate was used at
  // which end. The capacity of 100 leaves room for the whole load.
  yard_->Earning = 10;
  yard_->capacity = 100;
  cart.TargetBuilding = yard_;
  cart.CurrentState = StableVehicleState::DumpStone;
  // The trimmed load holds for this one dump: the same call that pays for 1.4 puts the load back
  // to 5, so the pay at home is worked out on the full 5.
  cart.SetTempCargoCapacity(1.4);  // trimmed by the carriage gate
  const double money = Money();
  // Pays, fills the heap, restores the load and turns the cart homewards, all within the call; the
  // checks below need no frame in between.
  cart.OnLoadingFinished();
  EXPECT_EQ(Money(), money + 14) << "1.4 x the yard's 10";
  EXPECT_NEAR(yard_->CurrentCapacity, 1.4, 1e-6);
  EXPECT_DOUBLE_EQ(cart.GetCargoCapacity(), 5) << "its full load again";
  EXPECT_EQ(cart.CurrentState, StableVehicleState::ReturnBase);
  EXPECT_FALSE(cart.CanIPause());
  // The trip is really driven, for up to 120 seconds, and the money from home must be there by the
  // time the cart is in ReachHouse again.
  ASSERT_TRUE(w_.Until([&] { return cart.CurrentState == StableVehicleState::ReachHouse; }, 120));
  EXPECT_EQ(Money(), money + 14 + 10) << "then 5 x its own 2 at home";
}

// Covers two answers to missing rubble: a cart already on its way falls back to ReachHouse, and a
// cart asked to show itself stays hidden.
TEST_F(StoneCarts, ACartFindingTheRubbleGonePicksAgainAndNoRubbleHidesTheParkedCarts) {
  BuildChain();
  HandCart& cart = *eng::FindObjectOfType<HandCart>();
  auto& house = dynamic_cast<SpawnerBuilding&>(B("House_2"));
  // The test rests on House_2 offering rubble at the start; if it did not, the refusals below
  // would prove nothing.
  ASSERT_EQ(house.CurrentState(), BuildingState::Collection);
  EXPECT_TRUE(cart.VisualParent.Get());

  cart.CurrentState = StableVehicleState::ReachHouse;
  cart.TargetBuilding = &house;
  // Takes the house out of Collection while the cart still has it as its target.
  house.BuildBuilding();  // another cart took the last of it
  // Asking for Collect does not settle it: the change is checked against the target, and the cart
  // ends up in ReachHouse with its bar idle.
  cart.ChangeState(StableVehicleState::Collect);
  EXPECT_EQ(cart.CurrentState, StableVehicleState::ReachHouse);
  EXPECT_FALSE(Working(cart.LoadingHandler.Get()));

  // No building offers rubble now: whatever is asked, the cart is hidden and without a collider.
  cart.EnableCollider(true);
  EXPECT_FALSE(cart.GetComponent<eng::Collider>()->Enabled());
  EXPECT_FALSE(cart.VisualParent->ActiveSelf());
  // Once the house offers rubble again, the same call gives the opposite result, so the answer
  // depends on the village and not only on the argument.
  house.CollectionBuilding();
  cart.EnableCollider(true);
  EXPECT_TRUE(cart.GetComponent<eng::Collider>()->Enabled());
  EXPECT_TRUE(cart.VisualParent->ActiveSelf());
}

// First the yard is locked and the cart has to keep trying, then a collection runs with the watch
// sub-step current.
TEST_F(StoneCarts, ARubbleCartWaitsForTheYardAndTheHandCartEndsTheWatchSubStep) {
  BuildChain([](GameData& game) { game.SetInt("StoneyardStoneyardUnlocked", 0); });
  HandCart& cart = *eng::FindObjectOfType<HandCart>();
  B("Carriage").SpawnQueue.clear();  // the depot does not send it off meanwhile
  // With an empty path and the index at 0, the OnWaypointReached call below acts as the arrival at
  // the yard.
  cart.path.clear();
  cart.currentIndex = 0;
  cart.CurrentState = StableVehicleState::ReachStoneyard;
  cart.TargetBuilding = yard_;
  EXPECT_TRUE(cart.CanIPause());
  cart.OnWaypointReached();
  // 2.5 seconds span more than one retry, so the cart is seen to keep waiting and not just to be
  // slow.
  w_.Seconds(2.5f);
  EXPECT_EQ(cart.CurrentState, StableVehicleState::ReachStoneyard) << "the yard is not built";
  // Set before the unlocking, because the sub-step is completed during that call.
  current_.current = &steps_.stoneyard;
  yard_->UnlockBuilding();
  // The whole list is compared, so this also shows that nothing was completed earlier.
  EXPECT_EQ(steps_.completed, std::vector<const ITutorialSubstep*>{&steps_.stoneyard});
  // A little more than the one second between two tries.
  w_.Seconds(1.1f);
  EXPECT_EQ(cart.CurrentState, StableVehicleState::DumpStone) << "tried again within a second";

  current_.current = &steps_.watch;
  cart.TargetBuilding = &B("House_2");
  // Starting to collect is what completes the sub-step; the loading has only begun at this point.
  cart.ChangeState(StableVehicleState::Collect);
  EXPECT_TRUE(Working(cart.LoadingHandler.Get()));
  EXPECT_EQ(steps_.completed.back(), &steps_.watch);
}

// Walks one stone cart through its three waits: for stone in the yard, for the cutting's bar to
// end, and for the production that follows its unloading.
TEST_F(StoneCarts, AStoneCartWaitsForStoneAndForTheCuttingAndTwoUnloadsInOneBarMakeOneStone) {
  BuildChain();
  StoneCart& cart = *eng::FindObjectOfType<StoneCart>();
  EXPECT_EQ(cart.GetSpeed(), 10);
  EXPECT_FLOAT_EQ(cart.LoadingHandler->GetLoadingDuration(), 8);
  yard_->CurrentCapacity = 0;
  // The state is accepted although the heap is empty, but the bar does not start; the cart tries
  // again until there is stone.
  cart.ChangeState(StoneCuttingVehicleState::Collect);
  w_.Seconds(2.5f);
  EXPECT_FALSE(Working(cart.LoadingHandler.Get())) << "an empty heap";
  yard_->AddToCurrentCapacity(5);
  w_.Seconds(1.1f);
  EXPECT_TRUE(Working(cart.LoadingHandler.Get())) << "loads once stone lies there";

  // Loaded at the drop point while the cutting's bar runs: it waits.
  cart.LoadingHandler->ActivateLoadingBar(false);
  cart.path.clear();
  cart.currentIndex = 0;
  cart.IsStoneLoaded = true;
  cart.CurrentState = StoneCuttingVehicleState::ReturnStoneCutting;
  // A running bar at the cutting is what holds the loaded cart back.
  cutting_->LoadingHandler->ActivateProduction();
  // Read once the bar is running and used as the time limit for both waits below, with a second to
  // spare.
  const float bar = cutting_->LoadingHandler->GetLoadingDuration();
  cart.OnWaypointReached();
  EXPECT_FALSE(Working(cart.LoadingHandler.Get()));
  ASSERT_TRUE(w_.Until([&] { return !Working(cutting_->LoadingHandler.Get()); }, bar + 1));
  w_.Seconds(1.1f);
  EXPECT_TRUE(Working(cart.LoadingHandler.Get())) << "unloads once the bar is done";

  // The fraction is dropped at each unloading: twice 7.9 pays 7 + 7 = 14, while rounding down the
  // sum of 15.8 would give 15.
  cutting_->Earning = 7.9;
  const int stone = CutStone();
  const double money = Money();
  // The second unloading comes half a second after the first, while the bar is still running. Each
  // pays at once, but the stone is made only when the bar ends, so two payments go with one stone.
  // The state is set anew each time so that both count as unloadings.
  for (int i = 0; i < 2; ++i) {
    cart.CurrentState = StoneCuttingVehicleState::ReturnStoneCutting;
    cart.OnLoadingFinished();
    w_.Seconds(0.5f);
  }
  EXPECT_EQ(Money(), money + 7 + 7) << "(int) of the cutting's earning per unloading";
  ASSERT_TRUE(w_.Until([&] { return !Working(cutting_->LoadingHandler.Get()); }, bar + 1));
  w_.Seconds(0.1f);
  EXPECT_EQ(CutStone(), stone + 1) << "the second unloading restarted the bar";
}

TEST_F(StoneCarts, TheChainsCartersCanMeetACartsIncidentButTheGoldenWagonsDriverNever) {
  BuildChain();
  // The casts give both pointers one type, as the braced list needs. A search that finds nothing
  // stays null and is caught by the assertion in the loop.
  for (const Vehicle* cart : {static_cast<Vehicle*>(eng::FindObjectOfType<HandCart>()),
                              static_cast<Vehicle*>(eng::FindObjectOfType<StoneCart>())}) {
    ASSERT_NE(cart, nullptr);
    const RandomPause* pause = cart->GetComponent<RandomPause>();
    ASSERT_NE(pause, nullptr) << cart->Owner().Name();
    EXPECT_EQ(pause->PauseUnitType, PauseUnitTypes::CarriageCart);
    EXPECT_EQ(pause->GetVehicle(), cart);
    EXPECT_FALSE(pause->_canvas->Owner().ActiveSelf()) << "the bubble waits for an incident";
  }
  // The village above has only the first rubble cart, so the other kinds are checked in the layout
  // file instead.
  const StoneChainLayout shipped = StoneChainLayout::Load(StoneChainLayout::ShippedFile());
  ASSERT_EQ(shipped.rubbleCarts.size(), 6u);
  for (const StoneChainLayout::RubbleCart& cart : shipped.rubbleCarts)
    EXPECT_EQ(cart.body.pauseKind, PauseUnitTypes::CarriageCart) << cart.kind;
  EXPECT_EQ(shipped.stoneCart.pauseKind, PauseUnitTypes::CarriageCart);
  // Left unset, which is how the layout says that a driver meets no incident.
  EXPECT_FALSE(shipped.goldenWagon.pauseKind);
}

TEST_F(StoneCarts, TheDepotOpensAtEveryStartAndGrowsEveryTenHires) {
  BuildChain([](GameData& game) { game.SetInt("CarriageCarriageUnlocked", 0); });
  auto& depot = dynamic_cast<Carriage&>(B("Carriage"));
  EXPECT_TRUE(depot.IsUnlocked()) << "saved Locked";
  // Unlocking is also written back over the saved 0. The fallback of -1 would show a key that is
  // missing altogether.
  EXPECT_EQ(Game().GetInt("CarriageCarriageUnlocked", -1), 1);
  BuildViewUpgrade& looks = *depot.GetComponentInChildren<BuildViewUpgrade>(true);
  // One look for every ten hires, rounded down: 9 gives 0, 15 gives 1 and 30 gives 3. The count is
  // passed with the event, so no carts need to be hired.
  for (const auto& [hires, look] :
       std::vector<std::pair<int, int>>{{9, 0}, {10, 1}, {15, 1}, {20, 2}, {30, 3}}) {
    BaseUpgradeButton::OnUpgrade->Raise(&depot, BuildingUpgradeType::Hire, hires);
    EXPECT_EQ(looks.GetCurrentIndex(), look) << hires;
  }
  // Only hires count: a Speed upgrade at 40 leaves the look that 30 hires gave.
  BaseUpgradeButton::OnUpgrade->Raise(&depot, BuildingUpgradeType::Speed, 40);
  EXPECT_EQ(looks.GetCurrentIndex(), 3);
}

// Unlocks the stone cutting twice, without and with its sub-step current, and only the second
// brings a cart; the trade post's first cart comes with its countdown.
TEST_F(StoneCarts, TheFirstCartsOfTheStoneCuttingAndTheTradePostNumberTheirHireRowsBaseValue) {
  BuildChain([](GameData& game) { game.SetInt("StoneCuttingStoneCuttingUnlocked", 0); });
  // Searches the scene anew at each call, so it gives the number of carts at that moment.
  const auto count = [] { return static_cast<int>(eng::FindObjectsOfType<StoneCart>().size()); };
  EXPECT_EQ(count(), 0);
  cutting_->UnlockBuilding();
  w_.Frames(1);
  EXPECT_EQ(count(), 0) << "only during its tutorial sub-step";
  // Locked again so that the same unlocking can be repeated with only the sub-step changed.
  cutting_->LockBuilding();
  current_.current = &steps_.stonecut;
  cutting_->UnlockBuilding();
  w_.Frames(1);
  EXPECT_EQ(count(), 1);
  // The hire is saved as well as the cart created, so the key must agree with the number of carts
  // in the scene.
  EXPECT_EQ(Game().GetInt(StoneCutting::kHireKey, -1), 1);

  auto& post = dynamic_cast<TradePost&>(B("TradePost"));
  const auto carts = [] { return static_cast<int>(eng::FindObjectsOfType<OrderCart>().size()); };
  EXPECT_EQ(carts(), 0);
  post.CountdownBuilding();
  w_.Frames(1);
  EXPECT_EQ(carts(), 1);
  EXPECT_EQ(Game().GetInt(TradePost::kHireKey, -1), 1);
}

// Changes one condition at a time, the order's state, the amount still lacking and the stock, and
// reads from the queue and from OrderIncoming whether a cart left.
TEST_F(StoneCarts, TheTradePostSendsACartOnlyWhileTheOrderLacksStoneAndTheStockHoldsALoad) {
  BuildChain([](GameData& game) {
    game.SetInt("TradePostTradePostUnlocked", 1);
    // Two saved hires put two carts in the queue, enough to tell a refusal from a post that has
    // run out of carts.
    game.SetInt(TradePost::kHireKey, 2);
  });
  auto& post = dynamic_cast<TradePost&>(B("TradePost"));
  ASSERT_EQ(post.SpawnQueue.size(), 2u);
  OrderHandler& stone = *OrderSaveLoad::GetInstance()->GetStoneOrderHandler();
  OrderDeliver& order = *stone.DeliverState;
  *OrderCart::OrderCarryAmount = 2;
  // Adding the difference makes the stock exactly 10, whatever the village started with.
  InventoryController::Instance()->AddStone(10 - CutStone());
  order.OrderAmount = 10;
  order.CollectedAmount = 6;
  // 6 collected and 2 on the way leave 2 of the 10 lacking, which is one load.
  order.OrderIncoming = 2;
  post.MoveVehicle();
  EXPECT_EQ(post.SpawnQueue.size(), 2u) << "no order in delivery";
  stone.CurrentOrderState = OrderState::Order_Deliver;
  post.MoveVehicle();
  // Sending a cart books its load at once: 2 + 2 = 4 on the way, before anything is delivered.
  EXPECT_EQ(order.OrderIncoming, 4);
  EXPECT_EQ(post.SpawnQueue.size(), 1u);
  post.MoveVehicle();
  EXPECT_EQ(order.OrderIncoming, 4) << "6 + 4 covers the 10";
  EXPECT_EQ(post.SpawnQueue.size(), 1u);
  // The order lacks 2 again, so the stock is the only thing left that can keep the cart back.
  order.OrderIncoming = 2;
  // Uses up all but one, whatever the sending above has done to the stock.
  InventoryController::Instance()->UseItem(InventoryItemTypes::STONE_CUT, CutStone() - 1);
  post.MoveVehicle();
  EXPECT_EQ(order.OrderIncoming, 2) << "1 cut stone is short of a load";
  EXPECT_EQ(post.SpawnQueue.size(), 1u);
}

TEST(StoneChainContent, EveryMoverRowIsOnItsPagesInEveryGroup) {
  eng::testing::TestWorld w;
  const std::vector<std::string> carts = {
      "Carriage_HandCart",        "Carriage_BarrowCart",    "Carriage_HorseCart", "Carriage_CoveredWagon",
      "Carriage_ReinforcedWagon", "Carriage_AdvancedWagon", "StoneCutting_Car",   "TradePost_OrderCart"};
  // These are looked up on three pages only; no EarningUp row is asked of them.
  const std::vector<std::string> walkers = {"TownHall_Farmer", "TownHall_Rancher", "TownHall_Agriculturist",
                                            "TownHall_WoodCutter", "Blacksmith_Cart"};
  for (int group = 0; group <= 2; ++group) {
    const auto content = SpreadsheetContainer::LoadShipped(w.Engine().Paths().contentDir / "tables", group);
    ASSERT_TRUE(content) << group;
    const SpreadshetContent& c = content->Content();
    // Takes a page of any row type, as long as its rows are pointers to something with an Id.
    const auto has = [](const auto& page, const std::string& id) {
      return std::any_of(page.begin(), page.end(), [&](const auto& r) { return r->Id == id; });
    };
    for (const std::string& id : carts) {
      EXPECT_TRUE(has(c.EarningUp, id)) << id << " EarningUp, group " << group;
      EXPECT_TRUE(has(c.SpeedUp, id)) << id << " SpeedUp, group " << group;
      EXPECT_TRUE(has(c.Capacity, id)) << id << " Capacity, group " << group;
      EXPECT_TRUE(has(c.HireWorker, id)) << id << " HireWorker, group " << group;
    }
    for (const std::string& id : walkers) {
      EXPECT_TRUE(has(c.SpeedUp, id)) << id << " SpeedUp, group " << group;
      EXPECT_TRUE(has(c.Capacity, id)) << id << " Capacity, group " << group;
      EXPECT_TRUE(has(c.HireWorker, id)) << id << " HireWorker, group " << group;
    }
    // The Blacksmith needs a SpeedUp row under its own name, apart from that of Blacksmith_Cart.
    EXPECT_TRUE(has(c.SpeedUp, "Blacksmith")) << group;
  }
}

}  // namespace
