// The stone yard's own parts in the village: its two gates (their accounts,
// trimming, the stop object and the barrier arm, driven through the
// physics' trigger calls), its brick stacks, its dump and its cranes.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tw.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/Stoneyard.h"
#include "village/stone/StoneYardBarrierBase.h"
#include "village/stone/StoneYardBricksHandler.h"
#include "village/vehicles/Vehicle.h"

namespace {

// Runs the yard's two gates, bricks, dump and cranes inside the built village. Each gate keeps an
// account in _currentIncoming: the carriage gate adds admitted loads up to the yard's capacity,
// the stone cutting gate takes them off the stock, and the yard's capacity calls correct both. A
// vehicle that does not fit switches on the gate's stop object and is judged again while it stands
// in the volume. The tests set the accounts directly and either call HandleTrafficEntry or let the
// physics step reach the gate.
class StoneYard : public village_test::VillageTest {
 protected:
  void SetUp() override {
    Build([](GameData& game) { game.SetInt("StoneyardStoneyardUnlocked", 1); });
    yard_ = &dynamic_cast<Stoneyard&>(B("Stoneyard"));
    // The accounts, loads and brick counts in the tests below are worked out for this capacity of
    // 10.
    yard_->capacity = 10;
    carriage_ = w_.Find<BarrierCarriageSide>("Village/CarriageGate");
    stoneCutting_ = w_.Find<BarrierStoneCuttingSide>("Village/StoneCuttingGate");
    // A fatal failure here keeps the test body from running with null gates.
    ASSERT_TRUE(carriage_ && stoneCutting_);
    w_.Seconds(0.5f);  // the accounts restart 0.3 s after the gates are enabled
  }
  // A vehicle of that load standing at `at`.
  Vehicle& Cart(double load, eng::Vec3 at = {0, -500, 0}) {
    eng::SceneObject& o = w_.Engine().Scenes().LoadedScenes().front()->CreateObject("Cart");
    o.SetTag(Vehicle::kTrafficTag);
    // The default place is far below the village, so the gates meet such a cart only when a test
    // hands it to them.
    o.GetTransform().SetPosition(at);
    o.AddComponent<eng::BoxCollider>().size = {2, 2, 2};
    // Kinematic, so that it does not fall or get pushed away from the place it was given.
    o.AddComponent<eng::Rigidbody>().SetKinematic(true);
    Vehicle& v = o.AddComponent<Vehicle>();
    v.Capacity = load;
    w_.Frames(1);
    v.EnableCollider(true);  // as a route hand-over does
    // Time for a few physics steps: a cart placed inside a gate's volume has already been judged
    // when this returns.
    w_.Seconds(0.1f);
    return v;
  }
  static eng::Collider& Box(Vehicle& v) { return *v.GetComponent<eng::Collider>(); }
  bool Stopped(const StoneYardBarrierBase& gate) const { return gate._trafficObject->ActiveSelf(); }

  Stoneyard* yard_ = nullptr;
  BarrierCarriageSide* carriage_ = nullptr;
  BarrierStoneCuttingSide* stoneCutting_ = nullptr;
};

TEST_F(StoneYard, EachGatesStopObjectLiesInsideItsTriggerVolume) {
  for (StoneYardBarrierBase* gate :
       {static_cast<StoneYardBarrierBase*>(carriage_), static_cast<StoneYardBarrierBase*>(stoneCutting_)}) {
    eng::SceneObject& stop = *gate->_trafficObject;
    EXPECT_TRUE(stop.CompareTag(Vehicle::kTrafficTag));
    EXPECT_FALSE(stop.ActiveSelf()) << "open at first";
    // Switched on only for the measuring and off again afterwards, so that the gate is left open.
    stop.SetActive(true);
    const eng::Bounds volume = gate->GetComponent<eng::Collider>()->GetBounds();
    const eng::Bounds box = stop.GetComponent<eng::Collider>()->GetBounds();
    // Both are boxes along the axes, so if the two opposite corners lie inside, the whole box
    // does.
    EXPECT_TRUE(volume.Contains(box.Min()) && volume.Contains(box.Max())) << gate->Owner().Name();
    EXPECT_TRUE(gate->GetComponent<eng::Collider>()->IsTrigger());
    stop.SetActive(false);
  }
}

TEST_F(StoneYard, TheCarriageGateAdmitsLoadsWhileTheYardHasRoomAndTrimsTheLast) {
  // Leaves room for exactly the first load: 8 + 2 = 10, and reaching the capacity is still
  // allowed.
  carriage_->_currentIncoming = 8;
  Vehicle& first = Cart(2);
  carriage_->HandleTrafficEntry(Box(first));
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 10);
  EXPECT_FALSE(Stopped(*carriage_));
  // The same vehicle again, as when it is reported twice; adding it a second time would give 12.
  carriage_->HandleTrafficEntry(Box(first));
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 10) << "admitted once while inside";

  // The next cart waits inside the volume; a withdrawal of 3 lets it in on the next physics step.
  Vehicle& second = Cart(2, carriage_->GetTransform().Position());
  EXPECT_TRUE(Stopped(*carriage_));
  EXPECT_TRUE(second.GetTransform().Position() == carriage_->GetTransform().Position());
  // Withdrawals come as negative amounts: 10 - 3 = 7. The waiting cart is not let in by this call
  // but by a later physics step.
  yard_->OnCapacityDecreased(-3);
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 7);
  yard_->OnCapacityIncreased(5);
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 7) << "the carriage side hears withdrawals only";
  w_.Seconds(0.1f);
  // 7 + 2 = 9: the waiting cart went in with its whole load.
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 9);
  EXPECT_FALSE(Stopped(*carriage_));

  struct Case {
    double account;
    bool admitted;
    double load, after;
  };
  // At 8.6 there is room for 1.4, so the load of 2 is trimmed to that and the account ends at 10.
  // At 9.6 the remaining 0.4 is not used: the cart keeps its 2 and waits. The admitted case comes
  // first, while the gate is still open.
  for (const Case c : {Case{8.6, true, 1.4, 10}, Case{9.6, false, 2, 9.6}}) {
    carriage_->_currentIncoming = c.account;
    Vehicle& cart = Cart(2);
    carriage_->HandleTrafficEntry(Box(cart));
    EXPECT_NEAR(cart.GetCargoCapacity(), c.load, 1e-9) << c.account;
    EXPECT_NEAR(carriage_->_currentIncoming, c.after, 1e-9) << c.account;
    EXPECT_EQ(Stopped(*carriage_), !c.admitted) << c.account;
  }
}

TEST_F(StoneYard, TheStoneCuttingGateWaitsForTheWholeLoadAndHearsDeliveriesOnly) {
  // 3 is short of the load of 4. Unlike the carriage gate, this one does not trim the load but
  // stops the cart.
  stoneCutting_->_currentIncoming = 3;
  Vehicle& cart = Cart(4, stoneCutting_->GetTransform().Position());
  EXPECT_TRUE(Stopped(*stoneCutting_));
  yard_->OnCapacityDecreased(-2);
  EXPECT_DOUBLE_EQ(stoneCutting_->_currentIncoming, 3);
  // 3 + 1 = 4 covers the load, and the next physics step takes the 4 off again.
  yard_->OnCapacityIncreased(1);
  w_.Seconds(0.1f);
  EXPECT_DOUBLE_EQ(stoneCutting_->_currentIncoming, 0) << "4 there, 4 taken";
  EXPECT_FALSE(Stopped(*stoneCutting_));
  ASSERT_EQ(stoneCutting_->_vehicles.size(), 1u);

  // Leaving the volume forgets the cart; coming back judges it again.
  cart.GetTransform().SetPosition({0, -500, 0});
  w_.Seconds(0.1f);
  EXPECT_TRUE(stoneCutting_->_vehicles.empty());
  // The account is filled by hand so that the second visit can be admitted. Had the gate still
  // known the cart, it would not have been charged again and the 4 would stay.
  stoneCutting_->_currentIncoming = 4;
  stoneCutting_->HandleTrafficEntry(Box(cart));
  EXPECT_DOUBLE_EQ(stoneCutting_->_currentIncoming, 0);
}

TEST_F(StoneYard, AGateRestartsItsAccountFromTheStock0Point3SecondsAfterItIsEnabled) {
  carriage_->_currentIncoming = 9;
  // Differs from the account of 9, so a restart from the stock can be seen.
  yard_->CurrentCapacity = 4;
  carriage_->SetEnabled(false);
  yard_->OnCapacityDecreased(-1);
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 9) << "not heard while disabled";
  carriage_->SetEnabled(true);
  w_.Seconds(0.2f);
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 9);
  // 0.4 seconds in all since the gate was enabled, past the 0.3.
  w_.Seconds(0.2f);
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 4);
  // Enabling must not leave the gate listening twice: one withdrawal of 1 makes 3, a doubled one
  // would make 2.
  yard_->OnCapacityDecreased(-1);
  EXPECT_DOUBLE_EQ(carriage_->_currentIncoming, 3) << "heard once, not twice";
}

TEST_F(StoneYard, TheBarrierArmTweensToItsStateOverASecondAndRestsThere) {
  eng::SkinnedMeshRenderer& arm = *carriage_->_barrierSkinned;
  EXPECT_FLOAT_EQ(arm.GetBlendShapeWeight(0), 100) << "open at first";
  // The state asked for is the one the arm already rests in, so no tween is started.
  carriage_->UpdateBarrierBlendShape(false);
  EXPECT_FALSE(eng::tw::IsTweening(arm)) << "already open";
  carriage_->SetTrafficState(true);
  EXPECT_TRUE(eng::tw::IsTweening(arm));
  w_.Seconds(0.5f);
  EXPECT_GT(arm.GetBlendShapeWeight(0), 0);
  EXPECT_LT(arm.GetBlendShapeWeight(0), 100);
  // 1.1 seconds in all, just past the one-second tween; 0 is the closed end of the weight.
  w_.Seconds(0.6f);
  EXPECT_FLOAT_EQ(arm.GetBlendShapeWeight(0), 0);
  carriage_->SetTrafficState(true);
  EXPECT_FALSE(eng::tw::IsTweening(arm)) << "arrived: no new tween";
}

TEST_F(StoneYard, BrickStacksShowByStepsOfTheCapacityAndTheDumpKeepsATenthOfItsHeight) {
  struct Case {
    int stock;
    std::vector<bool> shown;
  };
  // A stack stands for a third of 10, about 3.33, and shows only when its share is full: 6 fills
  // one, 7 fills two (6.67) and 10 fills all three.
  for (const Case& c :
       {Case{6, {true, false, false}}, Case{7, {true, true, false}}, Case{10, {true, true, true}}}) {
    StoneYardBricksHandler bricks(10, c.stock, 3);
    EXPECT_EQ(bricks.GetBricksStatus(), c.shown) << c.stock;
  }
  // Here a stack stands for 100 / 4 = 25, so a stock of 20 shows none.
  StoneYardBricksHandler bricks(100, 20, 4);
  EXPECT_EQ(bricks.ToString(), "CurrentCapacity: 20, Capacity: 100, Bricks: [False, False, False, False]");
  // 20 + 90 would be 110; the stock stops at the capacity.
  bricks.AddStones(90);
  EXPECT_EQ(bricks.CurrentCapacity, 100);
  bricks.UpdateCapacity(50, 80);
  EXPECT_EQ(bricks.CurrentCapacity, 50);
  // 50 - 60 stops at 0 and does not go negative.
  bricks.RemoveStones(60);
  EXPECT_EQ(bricks.CurrentCapacity, 0);

  // In the yard: 7 of 10 shows two stacks, the first at once and the second 0.05 s later.
  ASSERT_EQ(yard_->_bricks.size(), 3u);
  yard_->AddToCurrentCapacity(7);
  EXPECT_TRUE(yard_->_bricks[0]->ActiveSelf());
  EXPECT_TRUE(yard_->_bricks[1]->ActiveSelf());
  EXPECT_FALSE(yard_->_bricks[2]->ActiveSelf());
  w_.Seconds(0.5f);
  EXPECT_FLOAT_EQ(yard_->_bricks[1]->GetTransform().LocalScale().x, 1);
  // The height follows the filled share: 7 / 10 = 0.7.
  EXPECT_NEAR(yard_->_dump->LocalScale().y, 0.7f, 1e-5);
  yard_->AddToCurrentCapacity(-7);
  w_.Seconds(0.5f);
  // Half a second is enough for the shrinking to end; the stack is then switched off and left at
  // its small scale, from which it can grow again.
  EXPECT_FALSE(yard_->_bricks[0]->ActiveSelf());
  EXPECT_FLOAT_EQ(yard_->_bricks[0]->GetTransform().LocalScale().x, Stoneyard::kHiddenBrickScale);
  EXPECT_NEAR(yard_->_dump->LocalScale().y, 0.1f, 1e-5) << "never below a tenth";
}

TEST_F(StoneYard, ACraneRunTakesASixthOfTheLoadingTimePerStepAndMovesTheLoad) {
  Vehicle& cart = Cart(2);
  eng::SceneObject& load =
      w_.Engine().Scenes().LoadedScenes().front()->CreateObject("Load", &cart.GetTransform());
  // The load the cranes switch off and on; without it there would be nothing to see on this bare
  // cart.
  cart._bags = &load.GetTransform();
  CraneAnimation& taker = *yard_->_crane1;
  CraneAnimation& giver = *yard_->_crane2;
  EXPECT_FALSE(taker._isGiver);
  EXPECT_TRUE(giver._isGiver);
  yard_->StartCrane1Animation(3, &cart);
  // 3 seconds over six steps: 3 / 6 = 0.5.
  EXPECT_FLOAT_EQ(taker._stepDuration, 0.5f);
  w_.Seconds(0.9f);
  EXPECT_TRUE(load.ActiveSelf());
  w_.Seconds(0.2f);  // the second step ends at 1 s: the stone is picked up
  EXPECT_FALSE(load.ActiveSelf()) << "the taker lifts the load off";
  EXPECT_TRUE(taker._fakeStone->Owner().ActiveSelf());
  // 3.1 seconds in all, past the end of the sixth step.
  w_.Seconds(2);
  EXPECT_FALSE(taker._fakeStone->Owner().ActiveSelf()) << "dropped on the heap";
  EXPECT_FALSE(taker.IsRunning());

  // Relies on the first run having left the load hidden, so that its showing again is the giver's
  // doing.
  yard_->StartCrane2Animation(3, &cart);
  w_.Seconds(3.1f);
  EXPECT_TRUE(load.ActiveSelf()) << "the giver drops stone into the cart";
}

}  // namespace
