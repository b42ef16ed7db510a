// The wood and metal chains in the game scene's village: the trees and the
// forest, the mines, the blacksmith's release, the wood cutters' and miners'
// trips with their pay, the sawmill's queue and gear; and the barracks,
// tavern and royal garden.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/IBoostHandler.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/Barracks.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/Royalhouse.h"
#include "village/buildings/Tavern.h"
#include "village/food/TownHall.h"
#include "village/loading/LoadingHandler.h"
#include "village/metal/Blacksmith.h"
#include "village/metal/Mine.h"
#include "village/metal/Miner.h"
#include "village/upgrades/BaseUpgradeButton.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeSpeedUp.h"
#include "village/vehicles/CustomAnimationController.h"
#include "village/wood/Forest.h"
#include "village/wood/Sawmill.h"
#include "village/wood/SawmillAnimation.h"
#include "village/wood/Wood.h"
#include "village/wood/WoodCutterBase.h"
#include "village/workers/SawmillQueueManager.h"

namespace {

using Wrenfall::InventoryPlugin::InventoryController;
using State = Mine::MineState;

// The factor of 2 shows where the pay is cut to whole coins. An earning of 10.6 gives (int)(10.6 x
// 2) = 21, while cutting before doubling would give 20, and a missing boost 10.
struct DoubleBoost : IBoostHandler {
  float GetMultiplier() const override { return 2; }
};

// The row's value runs on a straight line from `base` at level 0 to `top` at level `levels`.
void Line(ContainerUpgradeData& row, double base, double top, int levels) {
  // The row is changed in place, so the call belongs inside the Build callback, before the
  // buildings read their values. Line(row, 3, 4, 1) gives 3 at level 0 and 4 at level 1, which the
  // barracks test then sees as Speed.
  row.equalDistanceValue = 1;
  row.baseValue = base;
  row.maxValue = top;
  row.maxLvl = levels;
}

// Each test must call BuildChains or Build before anything else here: the finders dereference what
// the scene search returns and have no fallback when the village is not there. They search anew at
// each call and keep no state between calls.
class WoodMetalChain : public village_test::VillageTest {
 protected:
  // The village with the town hall, the sawmill and the blacksmith built, in
  // the village view; the kingdom tick is not what these tests watch.
  void BuildChains(const std::function<void(GameData&)>& more = {}) {
    Build([&](GameData& game) {
      game.Tutorial->TycoonStepsCompleted = true;
      for (const char* open : {"TownHallTownHall", "SawmillSawmill", "BlacksmithBlacksmith"})
        game.SetInt(std::string(open) + "Unlocked", 1);
      // Runs after the defaults above, so a caller's settings can override the tutorial flag and
      // the unlocks.
      if (more) more(game);
    });
    rig_->To(GameStates::TYCOON);
    // With the tick off, a change in Money() during a test comes from a trip's pay and not from
    // the passing of time. The disabled component still serves its booster: the trip tests set
    // IncomeBooster on it and see doubled pay.
    village_->income.SetEnabled(false);
    w_.Frames(1);
  }
  std::shared_ptr<ContainerUpgradeData> Upgrade(BuildingUpgradeType type, const char* id) {
    return rig_->core.data.GetUpgradeData(type, id);
  }
  static Forest& TheForest() { return *eng::FindObjectOfType<Forest>(); }
  static Sawmill& Mill() { return *eng::FindObjectOfType<Sawmill>(); }
  static Blacksmith& Smith() { return *eng::FindObjectOfType<Blacksmith>(); }
  static TownHall& Hall() { return *eng::FindObjectOfType<TownHall>(); }
  static SawmillQueueManager& MillQueue() { return *eng::FindObjectOfType<SawmillQueueManager>(); }
  WoodCutterBase& HireCutter() {
    eng::SceneObject* o = village_->finder.CreateHireObject(BuildingType::TownHall, 3);
    EXPECT_TRUE(o);
    // The new worker's start step runs in this frame and puts it in its building's SpawnQueue. A
    // test that wants to place the worker by hand therefore clears that queue after hiring, not
    // before.
    w_.Frames(1);
    return *o->GetComponent<WoodCutterBase>();
  }
  Miner& HireMiner() {
    eng::SceneObject* o = village_->finder.CreateHireObject(BuildingType::Blacksmith, 0);
    EXPECT_TRUE(o);
    w_.Frames(1);
    return *o->GetComponent<Miner>();
  }
  static std::vector<Wood*> Trees() { return eng::FindObjectsOfType<Wood>(); }
  // The trees the forest hands out over many draws.
  static std::set<Wood*> Offered() {
    // One draw yields at most one tree and may yield none, so the set is gathered from repeated
    // draws. If a draw picks evenly among 20 trees, one of them stays unseen after 300 draws with
    // a chance of 0.95^300, about 2 in 10 million.
    std::set<Wood*> seen;
    for (int i = 0; i < 300; ++i)
      if (Wood* w = TheForest().GetHarvestableWood()) seen.insert(w);
    return seen;
  }
  static double Money() { return Game().Map->GetInitialLandData()->GetMoney(); }
  static int Count(InventoryItemTypes type) { return InventoryController::Instance()->GetQuantity(type); }
  // An empty reference counts as not shown, so a false result alone does not prove that the object
  // exists. The cutter's trip checks the axe and both loads of wood as shown at one stage and as
  // hidden at a later one.
  static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveSelf(); }
  static bool Running(const eng::Ref<LoadingHandler>& bar) { return bar && bar->IsLoadingActive(); }
  // Entries are compared by component address. The queue holds references to components of any
  // type, so another component of the same object, such as its transform, does not match.
  static bool Queued(const UpgradeableBuilding& b, const eng::Component& c) {
    for (const auto& entry : b.SpawnQueue)
      if (entry.Get() == &c) return true;
    return false;
  }
};

TEST_F(WoodMetalChain, ACutTreeRegrowsAfterTenVillageSecondsPoppingBackWhileItsStumpHides) {
  BuildChains();
  struct Case {
    GameStates view;
    double seconds;
  };
  // Village time runs at half pace in the tree view, so the same ten village seconds take 20 s
  // there. The crown's shrinking and popping back are checked with the same waits in both views:
  // they do not slow down with the village.
  for (const Case c : {Case{GameStates::TYCOON, 10}, Case{GameStates::TREE_VIEW, 20}}) {
    rig_->To(c.view);
    w_.Frames(1);
    // Both passes use the same tree. The second can start only because the first waits until the
    // tree has regrown and its crown is back at full size.
    Wood& tree = *TheForest()._woods.at(0);
    ASSERT_TRUE(tree.CanHarvest());
    eng::Transform& crown = tree._woodObject->GetTransform();
    tree.Harvest();
    w_.Seconds(0.1);
    EXPECT_GT(crown.LocalScale().x, 0) << "the crown shrinks over 0.2 s";
    w_.Seconds(0.15);
    EXPECT_FALSE(tree._woodObject->ActiveSelf()) << "gone once it has shrunk";
    EXPECT_TRUE(tree._root->ActiveSelf()) << "the stump shows";
    EXPECT_FALSE(tree.CanHarvest());
    // 0.25 s have passed since the cut, so this wait ends 0.1 s before the regrowth: 0.25 + 9.65 =
    // 9.9 s in the village view and 0.25 + 19.65 = 19.9 s in the tree view. The 0.2 s that follow
    // cross the limit, and the crown is then caught about 0.1 s into its pop.
    w_.Seconds(c.seconds - 0.25 - 0.1);
    EXPECT_FALSE(tree.CanHarvest()) << "view " << static_cast<int>(c.view);
    w_.Seconds(0.2);
    EXPECT_TRUE(tree.CanHarvest()) << "view " << static_cast<int>(c.view);
    EXPECT_TRUE(tree._woodObject->ActiveSelf());
    EXPECT_FALSE(tree._root->ActiveSelf());
    EXPECT_LT(crown.LocalScale().x, 1) << "popping back";
    w_.Seconds(0.3);
    EXPECT_EQ(crown.LocalScale(), eng::Vec3::One());
  }
}

TEST_F(WoodMetalChain, ATakenTreeIsOfferedAgainOnlyOnceCutAndRegrownAndADecorativeOneNever) {
  BuildChains();
  // The decorative flag is tested before CanHarvest, because a decorative tree can be harvestable
  // too and would otherwise land among the grown ones. The groups must not be empty: without young
  // and decorative trees, the comparison with the offered set would not show that anything is held
  // back.
  std::vector<Wood*> grown, young, decorative;
  for (Wood* tree : Trees())
    (tree->_cantSlice ? decorative : tree->CanHarvest() ? grown : young).push_back(tree);
  ASSERT_GE(grown.size(), 2u);
  ASSERT_FALSE(young.empty());
  ASSERT_FALSE(decorative.empty());
  EXPECT_EQ(Offered(), std::set<Wood*>(grown.begin(), grown.end())) << "every grown tree, and only those";

  WoodCutterBase& cutter = HireCutter();
  // Left in the queue, the cutter could be sent off by the town hall and given another tree while
  // the clock runs below.
  Hall().SpawnQueue.clear();  // sent by hand
  Wood& taken = *grown[0];
  cutter.SetTargetWood(&taken);
  EXPECT_TRUE(taken.WillHarvest());
  EXPECT_EQ(Offered().count(&taken), 0u) << "targeted";
  // The tree is cut directly, without the cutter walking there. The cut clears the mark set by
  // SetTargetWood, so from here on only the regrowth keeps the tree from being offered: 5 s is too
  // early, 5 + 5.1 = 10.1 s is past the ten.
  taken.Harvest();
  EXPECT_FALSE(taken.WillHarvest());
  w_.Seconds(5);
  EXPECT_EQ(Offered().count(&taken), 0u) << "cut, regrowing";
  w_.Seconds(5.1);
  EXPECT_EQ(Offered().count(&taken), 1u) << "regrown";

  // A decorative tree regrows its look like any other but is never offered.
  Wood& landmark = *decorative[0];
  landmark.Harvest();
  w_.Seconds(10.1);
  EXPECT_TRUE(landmark.CanHarvest());
  EXPECT_TRUE(landmark._woodObject->ActiveSelf());
  EXPECT_EQ(Offered().count(&landmark), 0u);
  // The forest's own list holds the grown and the young trees but no decorative ones, which is why
  // regrowing cannot bring the landmark into the draw.
  EXPECT_EQ(TheForest()._woods.size(), grown.size() + young.size());
}

TEST_F(WoodMetalChain, TwoChopsInQuickSuccessionRestartTheShakeAndThePunch) {
  BuildChains();
  Wood& tree = *TheForest()._woods.at(0);
  eng::Transform& crown = tree._woodObject->GetTransform();
  // Taken before the first chop, as the pose that every shake must return to. If the second chop
  // took the half-shaken pose at 0.3 s as its rest, the tree would end up tilted.
  const eng::Quat rest = tree.GetTransform().LocalRotation();
  tree.SlicingAnimation();
  w_.Seconds(0.3);
  tree.SlicingAnimation();
  EXPECT_TRUE(eng::tw::IsTweening(crown));
  // Each chop animates for one second. The second starts at 0.3 s and ends at 1.3 s; this wait
  // ends at 1.35 s, when nothing may be running any more.
  w_.Seconds(1.05);
  EXPECT_FALSE(eng::tw::IsTweening(crown)) << "one second after the second chop";
  EXPECT_EQ(crown.LocalScale(), eng::Vec3::One()) << "back at rest, no punch left over";
  EXPECT_EQ(tree.GetTransform().LocalRotation(), rest);
  tree.SlicingAnimation();
  w_.Seconds(0.3);
  tree.SlicingAnimation();
  // Kill returns how many tweens it ended. The punch runs on the crown's transform and the shake
  // on the tree's own, so each is counted separately, and a first chop left running would make the
  // count 2.
  EXPECT_EQ(eng::tw::Kill(crown), 1) << "one punch running, not two";
  EXPECT_EQ(eng::tw::Kill(tree.GetTransform()), 1) << "one shake running, not two";
}

TEST_F(WoodMetalChain, AMineRefillsTenSecondsAfterItIsDugOutInEveryView) {
  BuildChains();
  Mine& mine = *Smith()._mines.at(0);
  EXPECT_EQ(mine.State(), State::Ready);
  // Taking the mark off a mine that has none changes nothing. The mark only switches between Ready
  // and Targeted, and the loop below shows that it has no effect during the refill.
  mine.SetWillCollect(false);
  EXPECT_EQ(mine.State(), State::Ready);
  mine.SetWillCollect(true);
  EXPECT_EQ(mine.State(), State::Targeted);
  mine.SetWillCollect(false);
  EXPECT_EQ(mine.State(), State::Ready);
  // Unlike the trees' regrowth, the refill takes the same ten seconds in both views: still empty
  // at 9.9 s, ready at 10.1 s.
  for (const GameStates view : {GameStates::TYCOON, GameStates::TREE_VIEW}) {
    rig_->To(view);
    mine.SetWillCollect(true);
    mine.Collect();
    EXPECT_EQ(mine.State(), State::Regenerating);
    mine.SetWillCollect(true);
    mine.SetWillCollect(false);
    EXPECT_EQ(mine.State(), State::Regenerating) << "neither mark moves a refilling mine";
    w_.Seconds(9.9);
    EXPECT_EQ(mine.State(), State::Regenerating);
    w_.Seconds(0.2);
    EXPECT_EQ(mine.State(), State::Ready) << "view " << static_cast<int>(view);
  }
}

TEST_F(WoodMetalChain, TheBlacksmithSendsItsMinerToTheOneReadyMineAndNobodyWhileNoneIsReady) {
  BuildChains();
  Miner& miner = HireMiner();
  ASSERT_TRUE(Queued(Smith(), miner)) << "it queues at the blacksmith at its start";
  ASSERT_EQ(Smith()._mines.size(), 3u);
  Mine& dug = *Smith()._mines[0];
  Mine& taken = *Smith()._mines[1];
  Mine& ready = *Smith()._mines[2];
  // The trip is repeated because one correct choice could be luck. A random pick among all three
  // mines would hit the ready one twelve times in a row with a chance of 1 in 3^12, or 531441.
  for (int trip = 0; trip < 12; ++trip) {
    dug.Collect();
    taken.SetWillCollect(true);
    // The previous trip left this mine Targeted, so its mark is taken off to make it the one Ready
    // mine again. The miner left the queue with that trip too and is put back below. No frame runs
    // inside the loop, so the dug mine cannot refill meanwhile.
    ready.SetWillCollect(false);
    Smith().SpawnQueue.clear();
    Smith().SpawnQueue.emplace_back(&miner);
    Smith().MoveVehicle();
    ASSERT_TRUE(Smith().SpawnQueue.empty());
    EXPECT_EQ(miner._currentMine.Get(), &ready);
    EXPECT_EQ(ready.State(), State::Targeted);
    EXPECT_EQ(miner._currentState, MinerStates::Mine);
  }
  // The last trip left the third mine Targeted, so the three now stand at Regenerating, Targeted
  // and Targeted, and a call must leave the queue as it is.
  Smith().SpawnQueue.clear();
  Smith().SpawnQueue.emplace_back(&miner);
  Smith().MoveVehicle();
  EXPECT_TRUE(Queued(Smith(), miner)) << "no mine is ready: the miner stays queued";

  // A mover that is no miner is taken off the queue and dropped.
  ready.SetWillCollect(false);
  auto& stranger = w_.Engine().Scenes().LoadedScenes().front()->CreateObject("Stranger");
  Smith().SpawnQueue.clear();
  // The stranger is queued ahead of the miner. One call deals with one entry: it removes the
  // stranger and ends, so the miner stays in the queue although a mine is ready.
  Smith().SpawnQueue.emplace_back(&stranger.GetTransform());
  Smith().SpawnQueue.emplace_back(&miner);
  Smith().MoveVehicle();
  EXPECT_EQ(Smith().SpawnQueue.size(), 1u);
  EXPECT_EQ(ready.State(), State::Ready) << "nobody was sent";
  EXPECT_FALSE(Smith().IsCollectable()) << "never a rubble target";
}

TEST_F(WoodMetalChain, AMinersTripPaysTheBlacksmithsBoostedEarningOnceAndBringsOneOre) {
  DoubleBoost boost;
  BuildChains();
  village_->income.IncomeBooster = &boost;
  Miner& miner = HireMiner();
  Blacksmith& smith = Smith();
  const auto barRow = Upgrade(BuildingUpgradeType::Speed, "Blacksmith");
  ASSERT_TRUE(barRow);
  const double walking = miner.GetSpeed();
  // Two rows are at work. The walk is ten times the level 0 value of the Blacksmith_Cart row,
  // while the digging bar below is computed from the Blacksmith row and the building's Speed.
  EXPECT_EQ(walking,
            10 * BuildingManager::CalculateValue(*Upgrade(BuildingUpgradeType::Speed, "Blacksmith_Cart"), 0));
  EXPECT_TRUE(miner.CanIPause());

  ASSERT_TRUE(w_.Until([&] { return Running(miner._loadingHandler); }, 120)) << "sent, and digging";
  EXPECT_EQ(miner._currentState, MinerStates::Mine);
  EXPECT_EQ(miner._customAnimationController->Current(), Miner::kDigging);
  // The bar gets shorter as Speed rises from the base to the maximum. With a base of 2 and a
  // maximum of 10, Speed 2 gives 2 + 10 - 2 = 10 s and Speed 10 gives 2 s.
  EXPECT_FLOAT_EQ(miner._loadingHandler->GetLoadingDuration(),
                  static_cast<float>(barRow->baseValue + barRow->maxValue - smith.Speed));
  // Kept as a reference to the mine itself, so that the check after the digging looks at the same
  // mine whatever the miner's target is by then.
  Mine& mine = *miner._currentMine;
  EXPECT_EQ(mine.State(), State::Targeted);

  ASSERT_TRUE(w_.Until([&] { return miner._currentState == MinerStates::MineProcessing; }, 30));
  EXPECT_EQ(mine.State(), State::Regenerating);
  EXPECT_EQ(miner._customAnimationController->Current(), Miner::kCarryingWalking);

  // An earning upgrade reaches the pay at once; a speed upgrade the bar at
  // the next road point, and never the miner's walk.
  Game().SetInt("Blacksmith_Blacksmith_Cart_Earning", 3);
  Game().SetInt("Blacksmith_Blacksmith_Cart_Speed", 2);
  Game().SetInt("Blacksmith_Blacksmith_Speed", 9);
  // The earning expected below uses the Blacksmith row at level 3, the level stored under the
  // cart's key. The 9 stored here would give the value of another level if it were read instead.
  // The levels are written before the events are raised, because the handlers compute from them.
  Game().SetInt("Blacksmith_Blacksmith_Earning", 9);
  UpgradeEarningUp::OnEarningUp->Raise(&smith);
  UpgradeSpeedUp::OnSpeedUp->Raise(&smith);
  const double earning = smith.Earning;
  EXPECT_DOUBLE_EQ(earning,
                   BuildingManager::CalculateValue(*Upgrade(BuildingUpgradeType::Earning, "Blacksmith"), 3));
  EXPECT_NE(miner._loadingHandler->Speed, smith.Speed) << "not before the next road point";
  const int reached = miner.currentIndex;
  ASSERT_TRUE(w_.Until([&] { return miner.currentIndex > reached; }, 30));
  EXPECT_EQ(miner._loadingHandler->Speed, smith.Speed);
  EXPECT_EQ(miner.GetSpeed(), walking);

  const double money = Money();
  const int ore = Count(InventoryItemTypes::MINES);
  ASSERT_TRUE(w_.Until([&] { return miner._currentState == MinerStates::RoyalCastle; }, 120));
  EXPECT_EQ(Money(), money + static_cast<int>(earning * 2)) << "the blacksmith's boosted earning";
  EXPECT_EQ(Count(InventoryItemTypes::MINES), ore);
  ASSERT_TRUE(w_.Until([&] { return miner._currentState == MinerStates::ReturnBase; }, 120));
  EXPECT_EQ(Count(InventoryItemTypes::MINES), ore + 1);
  EXPECT_EQ(Money(), money + static_cast<int>(earning * 2)) << "paid once a trip";
  // The wait ends when the miner queues or when its state changes, and the check after it tells
  // the two apart. Without the second condition, a miner that went on without being seen in the
  // queue would use up the whole 120 s.
  ASSERT_TRUE(
      w_.Until([&] { return Queued(smith, miner) || miner._currentState != MinerStates::ReturnBase; }, 120));
  EXPECT_EQ(miner._currentState, MinerStates::ReturnBase) << "home in the blacksmith's queue";
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 0) << w_.Logs().Dump();
}

TEST_F(WoodMetalChain, AWoodCutterChopsTwoUnitsShortOfItsTreeAndItsTripPaysTheSawmillAndItself) {
  DoubleBoost boost;
  BuildChains();
  village_->income.IncomeBooster = &boost;
  // The gap to the tree is measured in world units, so a tree four times as large must not stretch
  // it to four times the distance.
  for (Wood* tree : Trees()) tree->GetTransform().SetLocalScale({4, 4, 4});  // whatever its size
  WoodCutterBase& cutter = HireCutter();
  ASSERT_TRUE(Queued(Hall(), cutter)) << "it queues at the town hall at its start";
  EXPECT_FALSE(cutter.CanIPause());
  const double walking = cutter.GetSpeed();
  const double own = cutter.Earning;
  EXPECT_EQ(
      own, BuildingManager::CalculateValue(*Upgrade(BuildingUpgradeType::Earning, "TownHall_WoodCutter"), 0));

  ASSERT_TRUE(w_.Until([&] { return cutter._currentState == WoodCutterStates::WoodCutting; }, 30));
  EXPECT_EQ(cutter._animationController->Current(), WoodCutterBase::kWalking);
  // Upgrades of the town hall reach the cutter only at the next start.
  Game().SetInt("TownHall_TownHall_WoodCutter_Speed", 10);
  Game().SetInt("TownHall_TownHall_WoodCutter_Earning", 10);
  UpgradeSpeedUp::OnSpeedUp->Raise(&Hall());
  UpgradeEarningUp::OnEarningUp->Raise(&Hall());
  EXPECT_EQ(cutter.GetSpeed(), walking);
  EXPECT_EQ(cutter.Earning, own);

  ASSERT_TRUE(w_.Until([&] { return Running(cutter._loadingHandler); }, 120)) << "at its tree, chopping";
  Wood& tree = *cutter._currentWood;
  const eng::Vec3 toTree = tree.GetTransform().Position() - cutter.GetTransform().Position();
  EXPECT_NEAR(toTree.Magnitude(), WoodCutterBase::kTreeGap, 1e-3);
  // The dot product of two unit vectors is the cosine of the angle between them. A tolerance of
  // 1e-4 allows the cutter to look at most about 0.8 degrees past the tree.
  EXPECT_NEAR(eng::Vec3::Dot(cutter.GetTransform().Forward(), toTree.Normalized()), 1, 1e-4) << "facing it";
  EXPECT_EQ(cutter._animationController->Current(), WoodCutterBase::kSlicing);
  EXPECT_TRUE(Shown(cutter._axe));
  EXPECT_FLOAT_EQ(cutter._loadingHandler->GetLoadingDuration(), 10);
  EXPECT_TRUE(tree.WillHarvest());
  EXPECT_TRUE(cutter.CanIPause() == false);
  w_.Seconds(1);
  EXPECT_TRUE(eng::tw::IsTweening(tree.GetTransform())) << "the blows shake the tree";

  ASSERT_TRUE(w_.Until([&] { return cutter._currentState == WoodCutterStates::Sawmill; }, 15));
  EXPECT_FALSE(tree.CanHarvest());
  EXPECT_FALSE(tree.WillHarvest());
  EXPECT_TRUE(Shown(cutter._slicedWood));
  EXPECT_FALSE(Shown(cutter._axe));
  EXPECT_TRUE(cutter.CanIPause());
  EXPECT_EQ(cutter._animationController->Current(), WoodCutterBase::kCarryingWalking);

  // The same bar serves chopping and sawing. Waiting for the Sawmill state first keeps the chop's
  // run from being taken for the sawing.
  ASSERT_TRUE(w_.Until([&] { return Running(cutter._loadingHandler); }, 120)) << "sawing at the queue's head";
  EXPECT_TRUE(MillQueue().Contains(cutter));
  Mill().Earning = 10.6;  // read at the delivery
  const double money = Money();
  const int wood = Count(InventoryItemTypes::WOOD);
  ASSERT_TRUE(w_.Until([&] { return cutter._currentState == WoodCutterStates::RoyalCastle; }, 15));
  EXPECT_EQ(Money(), money + 21) << "(int)(10.6 x 2)";
  EXPECT_FALSE(MillQueue().Contains(cutter));
  EXPECT_FALSE(Shown(cutter._slicedWood));
  EXPECT_TRUE(Shown(cutter._processedWood));
  ASSERT_TRUE(w_.Until([&] { return cutter._currentState == WoodCutterStates::ReturnBase; }, 120));
  // The booster is still set, yet the cutter's own earning is added once and not doubled. Only the
  // sawmill's share goes through the multiplier.
  EXPECT_EQ(Money(), money + 21 + static_cast<int>(own)) << "then its own earning";
  EXPECT_EQ(Count(InventoryItemTypes::WOOD), wood + 1);
  EXPECT_FALSE(Shown(cutter._processedWood));
  EXPECT_FALSE(cutter.CanIPause());
  ASSERT_TRUE(w_.Until(
      [&] { return Queued(Hall(), cutter) || cutter._currentState != WoodCutterStates::ReturnBase; }, 120));
  EXPECT_EQ(cutter._currentState, WoodCutterStates::ReturnBase) << "home in the town hall's queue";
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 0) << w_.Logs().Dump();

  rig_->To(GameStates::TREE_VIEW);
  EXPECT_FLOAT_EQ(cutter._loadingHandler->GetLoadingDuration(), 5) << "10 s x the village time speed";
}

TEST_F(WoodMetalChain, ASecondCutterWaitsAtTheSecondPointAndStartsAtTheHeadOnlyWithItsBarIdle) {
  BuildChains();
  WoodCutterBase& first = HireCutter();
  WoodCutterBase& second = HireCutter();
  Hall().SpawnQueue.clear();  // brought to the sawmill by hand
  SawmillQueueManager& queue = MillQueue();
  // Puts a cutter at the sawmill as if it had walked there. The state comes before the call
  // because the arrival is handled according to it, and the cleared path with index 0 makes that
  // arrival the end of the route and not a point on the way.
  const auto arrive = [&](WoodCutterBase& cutter) {
    cutter.GetTransform().SetPosition(Mill().GetEntranceWayPoint()->GetTransform().Position());
    cutter.path.clear();
    cutter.currentIndex = 0;
    cutter._currentState = WoodCutterStates::Sawmill;
    cutter.OnWaypointReached();  // the end of an empty route
  };
  arrive(first);
  w_.Seconds(1);
  arrive(second);
  // The first cutter had a second's lead to take the head of the queue. Four seconds after its
  // arrival its 10 s bar is still running, while the second has had time to walk to its own point.
  w_.Seconds(3);
  ASSERT_TRUE(Running(first._loadingHandler)) << "alone: straight to work";
  EXPECT_EQ(queue._queueWorkers[0].Worker.Get(), &first);
  EXPECT_EQ(queue._queueWorkers[1].Worker.Get(), &second);
  EXPECT_LT((second.GetTransform().Position() - queue._queueWorkers[1].Point->Position()).Magnitude(), 1e-3)
      << "stopped at the second point";
  EXPECT_FALSE(Running(second._loadingHandler));
  EXPECT_EQ(second._animationController->Current(), WoodCutterBase::kIdleCarrying);

  // Its own bar runs when the first leaves: it moves up without a restart.
  const auto now = [&] { return w_.Engine().Clock().UnscaledNow(); };
  // Started by hand while the second cutter still waits behind. The first leaves at least 6 s from
  // now, so a restart on moving up would end the bar 16 s or more after this moment and not the 10
  // s checked below.
  second._loadingHandler->ActivateProduction();
  const double started = now();
  ASSERT_TRUE(w_.Until([&] { return first._currentState == WoodCutterStates::RoyalCastle; }, 10));
  w_.Seconds(1);
  EXPECT_EQ(queue._queueWorkers[0].Worker.Get(), &second);
  EXPECT_LT((second.GetTransform().Position() - queue._queueWorkers[0].Point->Position()).Magnitude(), 1e-3);
  ASSERT_TRUE(w_.Until([&] { return second._currentState == WoodCutterStates::RoyalCastle; }, 15));
  EXPECT_NEAR(now() - started, 10, 0.05) << "its bar ended when it would have anyway";

  // With its bar idle the one moving up starts at the head.
  arrive(first);
  w_.Seconds(3);
  ASSERT_TRUE(Running(first._loadingHandler));
  // This time the second cutter's bar has finished its earlier run and nobody starts it by hand,
  // so only reaching the head can set it going.
  arrive(second);
  w_.Seconds(1);
  ASSERT_TRUE(w_.Until([&] { return first._currentState == WoodCutterStates::RoyalCastle; }, 10));
  w_.Seconds(1);
  EXPECT_TRUE(Running(second._loadingHandler)) << "at the head, its bar idle: it starts";
}

TEST_F(WoodMetalChain, AWoodCutterFindingTheSawmillQueueFullAsksAgainEverySecond) {
  BuildChains();
  WoodCutterBase& cutter = HireCutter();
  Hall().SpawnQueue.clear();
  SawmillQueueManager& queue = MillQueue();
  auto& scene = *w_.Engine().Scenes().LoadedScenes().front();
  // Taken by reference, so that the assignment fills the queue's own records. The occupants are
  // plain objects and no cutters, so no work of theirs frees a place during the test.
  for (QueuePointWorkerData& record : queue._queueWorkers)
    record.Worker = &scene.CreateObject("Occupant").GetTransform();
  cutter._currentState = WoodCutterStates::Sawmill;
  cutter.OnWaypointReached();
  EXPECT_FALSE(queue.Contains(cutter));
  // The place is freed right after the cutter was turned away. Still being outside at 0.5 s and
  // inside at 1.1 s shows that the cutter gets in by asking again and not because the queue calls
  // it.
  queue._queueWorkers.back().Worker = nullptr;
  w_.Seconds(0.5);
  EXPECT_FALSE(queue.Contains(cutter)) << "not before the second is up";
  w_.Seconds(0.6);
  EXPECT_TRUE(queue.Contains(cutter));
}

TEST_F(WoodMetalChain, TheSawmillsGearSpinsFourSecondsWithItsSparksAndRestsTen) {
  BuildChains();
  SawmillAnimation& gear = *Mill().GetComponent<SawmillAnimation>();
  eng::Transform& wheel = *gear._gear;
  eng::ParticleSystem& sparks = *gear._gearParticle;
  // The cycle started with the village; align on its next start.
  ASSERT_TRUE(w_.Until([&] { return sparks.IsPlaying(); }, 20));
  ASSERT_TRUE(w_.Until([&] { return !sparks.IsPlaying(); }, 20));
  ASSERT_TRUE(w_.Until([&] { return sparks.IsPlaying(); }, 20));
  EXPECT_NEAR(wheel.LocalPosition().y, SawmillAnimation::kWorkingHeight, 1e-3);
  w_.Seconds(3.7);
  EXPECT_TRUE(sparks.IsPlaying()) << "sparks while it spins";
  w_.Seconds(0.4);
  EXPECT_FALSE(sparks.IsPlaying());
  w_.Seconds(0.2);
  EXPECT_NEAR(wheel.LocalPosition().y, SawmillAnimation::kRestingHeight, 1e-3);
  // Now 3.7 + 0.4 + 0.2 + 9.5 = 13.8 s after the sparks began, shortly before four seconds of
  // spinning and ten of rest are over. The next start must then come within one more second.
  w_.Seconds(9.5);
  EXPECT_FALSE(sparks.IsPlaying()) << "resting";
  ASSERT_TRUE(w_.Until([&] { return sparks.IsPlaying(); }, 1)) << "and again";
}

TEST_F(WoodMetalChain, TheBarracksTrainASoldierEveryCycleOfTheirTimeOverTheirSpeed) {
  // Build is called directly because the timer and the speed row must be set before the barracks
  // start. A base time of 12 s over Speed 3 makes a cycle of 4 s.
  Build([&](GameData& game) {
    game.Tutorial->TycoonStepsCompleted = true;
    Row("Barracks")->earningTimer = 12;
    Line(*Upgrade(BuildingUpgradeType::Speed, "Barracks"), 3, 4, 1);
  });
  village_->income.SetEnabled(false);
  auto& barracks = dynamic_cast<Barracks&>(B("Barracks"));
  EXPECT_NE(barracks.CurrentState(), BuildingState::Locked) << "never left Locked at start";
  barracks.UnlockBuilding();
  EXPECT_EQ(barracks.Speed, 3);
  EXPECT_DOUBLE_EQ(barracks.CycleLength(), 4);
  const auto soldiers = [] { return Count(InventoryItemTypes::SOLDIER); };
  struct Case {
    GameStates view;
    double seconds;
  };
  const double money = Money();
  for (const Case c : {Case{GameStates::TYCOON, 4}, Case{GameStates::TREE_VIEW, 8}}) {
    rig_->To(c.view);
    int count = soldiers();
    // Waits for a soldier first, so that the count starts at the beginning of a cycle. None may
    // follow within 3.9 s and one must by 4.1 s; in the tree view, at half the village pace, the
    // limits are 7.9 s and 8.1 s.
    ASSERT_TRUE(w_.Until([&] { return soldiers() > count; }, 10));
    count = soldiers();
    w_.Seconds(c.seconds - 0.1);
    EXPECT_EQ(soldiers(), count) << "view " << static_cast<int>(c.view);
    w_.Seconds(0.2);
    EXPECT_EQ(soldiers(), count + 1) << "view " << static_cast<int>(c.view);
  }
  EXPECT_EQ(Money(), money) << "soldiers, no money";

  // A speed upgrade from 3 to 4 ends the running cycle once its counter reaches 3 s.
  rig_->To(GameStates::TYCOON);
  int count = soldiers();
  ASSERT_TRUE(w_.Until([&] { return soldiers() > count; }, 10));
  count = soldiers();
  // The counter stands near 2 s when the length drops from 12 / 3 = 4 s to 12 / 4 = 3 s. No
  // soldier may come by 2.9 s and one must by 3.1 s; a counter reset by the upgrade would delay it
  // to about 5 s.
  w_.Seconds(2);
  Game().SetInt("Barracks_Barracks_Speed", 1);
  UpgradeSpeedUp::OnSpeedUp->Raise(&barracks);
  EXPECT_EQ(barracks.Speed, 4);
  EXPECT_DOUBLE_EQ(barracks.CycleLength(), 3);
  EXPECT_GT(barracks.CycleTime(), 1.9) << "the counter runs on";
  w_.Seconds(0.9);
  EXPECT_EQ(soldiers(), count);
  w_.Seconds(0.2);
  EXPECT_EQ(soldiers(), count + 1);

  // No Speed leaves the length as it was; without a row the base time is 10 s.
  barracks.Speed = 0;
  // The length is the base time divided by Speed, so zero and negative speeds are ignored and the
  // last valid length of 3 s stays in force.
  barracks.SetSpeedWithCycleTimer();
  EXPECT_DOUBLE_EQ(barracks.CycleLength(), 3);
  barracks.Speed = -1;
  barracks.SetSpeedWithCycleTimer();
  EXPECT_DOUBLE_EQ(barracks.CycleLength(), 3);
  barracks.Id = "NoSuchBarracks";
  barracks.Speed = 2;
  // Looks up the base time by Id and then works out the length again: with no row found, 10 s over
  // Speed 2 gives 5 s.
  barracks.SetTimer();
  EXPECT_FLOAT_EQ(barracks._baseProductionTime, 10);
  EXPECT_DOUBLE_EQ(barracks.CycleLength(), 5);
}

TEST_F(WoodMetalChain, TheTavernAndTheRoyalGardenPayNothingAndEachKindAdvancesItsLookAtItsOwnMilestones) {
  Build([](GameData& game) {
    game.Tutorial->TycoonStepsCompleted = true;
    for (const char* open : {"TavernTavern", "RoyalGardenRoyalGarden", "SawmillSawmill"})
      game.SetInt(std::string(open) + "Unlocked", 1);
  });
  village_->income.SetEnabled(false);
  rig_->To(GameStates::TYCOON);
  UpgradeableBuilding& tavern = B("Tavern");
  UpgradeableBuilding& garden = B("RoyalGarden");
  EXPECT_TRUE(dynamic_cast<Tavern*>(&tavern));
  EXPECT_TRUE(dynamic_cast<RoyalGarden*>(&garden));
  EXPECT_GT(tavern.Earning, 0);
  EXPECT_GT(tavern.GetPersecIncome(), 0) << "its earning counts in the village's sums";
  const double money = Money();
  // Two whole cycles pass, so a payment at the end of a cycle would have shown up. The extra
  // second keeps the counter from being read just as it wraps to zero.
  w_.Seconds(tavern.CycleLength() * 2 + 1);
  EXPECT_GT(tavern.CycleTime(), 0) << "the cycle runs";
  EXPECT_EQ(Money(), money) << "and pays nothing";

  const auto look = [&](const char* object) {
    BuildViewUpgrade* view = B(object).GetComponentInChildren<BuildViewUpgrade>(true);
    // The -99 marks a building without such a view. The assertion in the loop stops on it, so a
    // missing view is not mistaken for a look that did not change.
    return view ? view->GetCurrentIndex() : -99;
  };
  struct Case {
    const char* object;
    BuildingUpgradeType milestone;
  };
  for (const Case c :
       {Case{"Tavern", BuildingUpgradeType::Earning}, Case{"RoyalGarden", BuildingUpgradeType::Earning},
        Case{"Sawmill", BuildingUpgradeType::Earning}, Case{"Barracks", BuildingUpgradeType::Speed}}) {
    ASSERT_NE(look(c.object), -99) << c.object;
    const int first = look(c.object);
    // The events that must have no effect come first: the same building with the other kinds, then
    // the right kind for another building. The look must still be at its first index before the
    // matching event moves it on by exactly one.
    for (const BuildingUpgradeType other :
         {BuildingUpgradeType::Earning, BuildingUpgradeType::Speed, BuildingUpgradeType::Capacity})
      if (other != c.milestone) BaseUpgradeButton::OnBuildingUpdate->Raise(&B(c.object), other);
    BaseUpgradeButton::OnBuildingUpdate->Raise(&B("Blacksmith"), c.milestone);
    EXPECT_EQ(look(c.object), first) << c.object << ": another kind or another building's milestone";
    BaseUpgradeButton::OnBuildingUpdate->Raise(&B(c.object), c.milestone);
    EXPECT_EQ(look(c.object), first + 1) << c.object;
  }
  EXPECT_NE(B("Royalhouse").CurrentState(), BuildingState::Locked) << "never left Locked at start";
  // Unlike BuildChains, the setup of this test does not store the blacksmith's unlock, so it is
  // still locked here.
  EXPECT_EQ(B("Blacksmith").CurrentState(), BuildingState::Locked) << "waits for the unlock machine";
}

}  // namespace
