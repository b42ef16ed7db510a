// The golden wagon in the village: its spawner's timer and conditions, the
// wagon's trip from the depot to the farm and back with its growing and
// shrinking, its offer button, and the spawner's errors.
#include <gtest/gtest.h>

#include "core/neighbours/IVipCustomerManager.h"
#include "engine/scene/SceneFunctions.h"
#include "services/ads/RewardedButtonGoldenWagon.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/vehicles/GoldenCarriageHandler.h"

namespace {

// Lets a test set the turn directly through the field, which leaves the count alone, while the
// spawner's calls go through the setter and are counted.
struct Vip : IVipCustomerManager {
  bool turn = false;
  int handed = 0;
  bool VipCustomerTurn() const override { return turn; }
  void SetVipCustomerTurn(bool t) override {
    turn = t;
    // A bool adds 1 or 0, so handing the turn over counts and taking it back does not.
    handed += t;
  }
};

class GoldenWagons : public village_test::VillageTest {
 protected:
  void TearDown() override {
    // The registration points at a member of this fixture, so it is withdrawn before the base
    // class tears the village down and before the member itself dies.
    IVipCustomerManager::Unregister(&vip_);
    village_test::VillageTest::TearDown();
  }
  // The VIP manager is registered before the village is built, so it can already be found during
  // construction. The handler is looked up last, once the scene exists and the village state has
  // been entered.
  void BuildWagons(bool villageActive = true) {
    IVipCustomerManager::Register(&vip_);
    Build([&](GameData& game) {
      game.Tutorial->IsTycoonActive = villageActive;
      game.Tutorial->TycoonStepsCompleted = true;
    });
    w_.Engine().Scenes().LoadedScenes().front()->CreateObject("Offers").AddComponent<GoldenWagonOffers>();
    rig_->To(GameStates::TYCOON);
    handler_ = w_.Find<GoldenCarriageHandler>("GoldenCarriageHandler");
    ASSERT_TRUE(handler_);
  }
  // Reads the shared reference to the current wagon; it gives null both before the first spawn and
  // after the wagon has been destroyed.
  GoldenWagon* Wagon() const { return GoldenCarriageHandler::CurrentGoldenCarriage->Get(); }

  Vip vip_;
  GoldenCarriageHandler* handler_ = nullptr;
};

TEST_F(GoldenWagons, TheSpawnerMakesAWagonEveryIntervalOnlyWhileNoneIsOutAndItIsNotTheVipsTurn) {
  BuildWagons();
  EXPECT_EQ(handler_->_spawnInterval, 300) << "the content's interval";
  handler_->_spawnInterval = 3;
  vip_.turn = true;
  const float before = handler_->Timer();
  // Four seconds exceed the interval of 3, so a timer that ran during the VIP's turn would have
  // spawned a wagon by now.
  w_.Seconds(4);
  EXPECT_FLOAT_EQ(handler_->Timer(), before) << "the VIP customer's turn";
  EXPECT_EQ(Wagon(), nullptr);
  vip_.turn = false;
  // 2.5 seconds stay below the interval of 3; the further second brings the sum to 3.5 and crosses
  // it.
  w_.Seconds(2.5f);
  EXPECT_EQ(Wagon(), nullptr);
  w_.Seconds(1);
  ASSERT_NE(Wagon(), nullptr);
  EXPECT_TRUE(vip_.turn) << "the next turn is the VIP customer's";
  EXPECT_EQ(vip_.handed, 1);
  // Clears the other condition, so that the wagon on the road is the one thing left to hold the
  // timer.
  vip_.turn = false;
  const float timer = handler_->Timer();
  w_.Seconds(4);
  EXPECT_FLOAT_EQ(handler_->Timer(), timer) << "a wagon is out";
  EXPECT_EQ(vip_.handed, 1);
}

TEST_F(GoldenWagons, TheWagonGrowsOnItsWayToTheFarmShrinksHomeAndIsGoneWithItsOffer) {
  BuildWagons();
  // Spawns directly, without waiting for the interval or its conditions.
  handler_->InstantiateGoldenCarriage();
  w_.Frames(1);
  GoldenWagon* wagon = Wagon();
  ASSERT_TRUE(wagon);
  EXPECT_FLOAT_EQ(wagon->GetTransform().LocalScale().x, 0.25f);
  auto* offer = wagon->GetComponentInChildren<RewardedButtonGoldenWagon>(true);
  ASSERT_TRUE(offer) << "the game fits its offer button";
  bool declined = false;
  // The answer is read inside the callback, while the offer still exists; after the trip the wagon
  // and its button are gone.
  wagon->OnOfferEnded.Add([&] { declined = offer->Declined(); });
  ASSERT_EQ(B("Carriage").SpawnQueue.size(), 1u) << "it waits in the depot's queue";
  B("Carriage").MoveVehicle();
  w_.Seconds(2.5f);
  // Halfway between 0.25 and 1.3 is 0.775, reached after about 2.5 seconds; the next 3 seconds
  // carry the wagon past the end of its growth.
  EXPECT_NEAR(wagon->GetTransform().LocalScale().x, 0.25f + (1.3f - 0.25f) / 2, 0.05f) << "halfway grown";
  w_.Seconds(3);
  EXPECT_FLOAT_EQ(wagon->GetTransform().LocalScale().x, 1.3f);
  // The wagon is destroyed at the end of its trip, so it is followed through a reference that
  // turns null instead of the raw pointer.
  const eng::Ref<GoldenWagon> ref(*wagon);
  ASSERT_TRUE(w_.Until([&] { return ref.Get() && ref->_currentBuilding.Get() == &B("Farm"); }, 60));
  const int points = static_cast<int>(ref->path.size());
  ASSERT_GE(points, 3);
  // Waits for the second to last point of the way home: with 5 points that is index 3. The scale
  // noted there is still close to full size.
  ASSERT_TRUE(w_.Until([&] { return ref->currentIndex == points - 2; }, 60));
  const float shrinkFrom = ref->GetTransform().LocalScale().x;
  EXPECT_NEAR(shrinkFrom, 1.3f, 0.05f);
  w_.Seconds(0.5f);
  EXPECT_LT(ref->GetTransform().LocalScale().x, shrinkFrom) << "shrinking over the last two points";
  ASSERT_TRUE(w_.Until([&] { return !ref.Get(); }, 60));
  EXPECT_EQ(Wagon(), nullptr);
  EXPECT_TRUE(declined) << "its offer ended unanswered";
}

TEST_F(GoldenWagons, WithoutADepotTheSpawnerReportsItAndStartsItsTimerOver) {
  BuildWagons();
  BuildingFinder& finder = village_->finder;
  for (auto& record : finder.BuildingWorkerList)
    if (record.Type == BuildingType::Carriage) record.Building = nullptr;
  handler_->_spawnInterval = 1;
  // With an interval of 1, 1.2 seconds hold one expiry: one error is logged, and the restarted
  // timer has reached about 0.2, below the limit of 0.5.
  w_.Seconds(1.2f);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error,
                            "GoldenCarriageHandler: Carriage building not found in BuildingFinder."),
            1);
  EXPECT_LT(handler_->Timer(), 0.5f);
  // The record now names a building again, but a plain one that cannot spawn vehicles, so the
  // lookup succeeds and the second check fails with its own message.
  for (auto& record : finder.BuildingWorkerList)
    if (record.Type == BuildingType::Carriage)
      record.Building = &w_.Engine()
                             .Scenes()
                             .LoadedScenes()
                             .front()
                             ->CreateObject("Shed")
                             .AddComponent<UpgradeableBuilding>();
  handler_->InstantiateGoldenCarriage();
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error,
                            "GoldenCarriageHandler: Carriage building does not implement ISpawnable."),
            1);
  EXPECT_EQ(Wagon(), nullptr);
}

TEST_F(GoldenWagons, NoWagonWhileTheVillageIsNotActive) {
  BuildWagons(false);
  handler_->_spawnInterval = 1;
  w_.Seconds(2);
  // The timer itself stands still at 0; it does not run on and merely hold the wagon back.
  EXPECT_FLOAT_EQ(handler_->Timer(), 0);
  EXPECT_EQ(Wagon(), nullptr);
}

}  // namespace
