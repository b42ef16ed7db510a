/*
 * Walks a wood cutter through its round: forest, sawmill, royal castle and home. ChangeState sets
 * the props and the walk and asks for the leg's route; the route's end starts the work there, and
 * the finished loading bar brings OnLoadingFinish, which pays and enters the next state. One bar
 * serves all the work stops, so _currentState alone tells what a finished bar means. The walk home
 * starts no bar and ends in the town hall's queue instead.
 */
#include "village/wood/WoodCutterBase.h"

#include <cmath>

#include "core/inventory/InventoryController.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "village/buildings/Royalhouse.h"
#include "village/food/TownHall.h"
#include "village/loading/LoadingHandler.h"
#include "village/vehicles/CustomAnimationController.h"
#include "village/wood/Forest.h"
#include "village/wood/Sawmill.h"
#include "village/wood/Wood.h"
#include "village/workers/SawmillQueueManager.h"

namespace {

Waypoint* WaypointOn(eng::Transform* t) {
  return t ? t->GetComponent<Waypoint>() : nullptr;
}

void Show(eng::Ref<eng::SceneObject>& prop, bool shown) {
  if (eng::SceneObject* o = prop.Get()) o->SetActive(shown);
}

bool Shown(const eng::Ref<eng::SceneObject>& prop) {
  const eng::SceneObject* o = prop.Get();
  return o && o->ActiveSelf();
}

}  // namespace

void WoodCutterBase::OnCreate() {
  _loadingHandler = GetComponent<LoadingHandler>();
  _animationController = GetComponent<CustomAnimationController>();
  _sawmillQueueManager = eng::FindObjectOfType<SawmillQueueManager>(true);
}

void WoodCutterBase::OnEnable() {
  // The bar is the one OnCreate found, so that step has to come first.
  if (LoadingHandler* bar = _loadingHandler.Get())
    bar->OnUpdateFinished.Add<&WoodCutterBase::OnLoadingFinish>(this);
  OnStoppedAction.Add<&WoodCutterBase::OnVehicleStopped>(this);
  OnContinueAction.Add<&WoodCutterBase::OnVehicleResumed>(this);
}

void WoodCutterBase::OnDisable() {
  if (LoadingHandler* bar = _loadingHandler.Get())
    bar->OnUpdateFinished.Remove<&WoodCutterBase::OnLoadingFinish>(this);
  OnStoppedAction.Remove<&WoodCutterBase::OnVehicleStopped>(this);
  OnContinueAction.Remove<&WoodCutterBase::OnVehicleResumed>(this);
}

void WoodCutterBase::OnUpdate() {
  Vehicle::OnUpdate();
  // Comes after the movement, and also in frames where ForceStop makes the base update return
  // early, so queueJoin_ still gets its time.
  queueJoin_.Update(*this, eng::Time::DeltaTime());
}

void WoodCutterBase::SetBuildingReferences() {
  _sawmill = eng::FindObjectOfType<::Sawmill>(true);
  _townHall = eng::FindObjectOfType<TownHall>(true);
  _forest = eng::FindObjectOfType<Forest>(true);
  _royalCastle = eng::FindObjectOfType<Royalhouse>(true);
  // Makes the town hall the building whose upgrades count for this cutter: SetSpeed ignores a
  // purchase for another one. The sawmill needs no such link, as its earning is read when it is
  // paid.
  Building = _townHall.Get();
}

void WoodCutterBase::SetSpeed(UpgradeableBuilding* building) {
  // Also turns away purchases made before SetBuildingReferences has set Building.
  if (!Building || building != Building.Get()) return;
  ReadVehicleValue(Building.Get(), building, SpeedUpgrade, LayerID, "Speed", Speed);
  if (LoadingHandler* bar = _loadingHandler.Get()) bar->SetData(kBarValue, kBarValue, kBarValue);
}

// Marks the tree at once, so the forest stops offering it while the cutter is still walking.
// Passing null drops the reference but leaves the former tree's mark as it is; Harvest is what
// clears it.
void WoodCutterBase::SetTargetWood(Wood* wood) {
  _currentWood = wood;
  if (wood) wood->SetWillHarvestBool(true);
}

// Entry runs even when the state is the same as before, which sets the props again and asks for
// the leg anew.
void WoodCutterBase::ChangeState(WoodCutterStates state) {
  _currentState = state;
  OnStateEntered();
}

void WoodCutterBase::OnStateEntered() {
  const char* animation = kWalking;
  switch (_currentState) {
    case WoodCutterStates::WoodCutting:
    case WoodCutterStates::ReturnBase:
      Show(_processedWood, false);
      break;
    // The log needs no change here, because OnLoadingFinish showed it before entering this state.
    case WoodCutterStates::Sawmill:
      animation = kCarryingWalking;
      break;
    case WoodCutterStates::RoyalCastle:
      animation = kCarryingWalking;
      Show(_slicedWood, false);
      Show(_processedWood, true);
      break;
  }
  if (CustomAnimationController* controller = _animationController.Get())
    controller->PlayCustomAnimation(animation);
  // Comes after the state is set, since LegStart chooses the point by it. The start is null when
  // the building or forest for this leg was not found.
  SetDestination(LegStart());
}

// Pairs with GetTargetWaypoint: this gives where the current state's leg begins, that one where it
// ends. In the Sawmill state the leg runs from the forest's exit to the sawmill's entrance. A new
// state needs a case in both.
Waypoint* WoodCutterBase::LegStart() const {
  switch (_currentState) {
    case WoodCutterStates::WoodCutting: {
      const TownHall* hall = _townHall.Get();
      return hall ? WaypointOn(hall->GetWoodCutterExitWaypoint()) : nullptr;
    }
    case WoodCutterStates::Sawmill: {
      const Forest* forest = _forest.Get();
      return forest ? forest->GetExitWayPoint() : nullptr;
    }
    case WoodCutterStates::RoyalCastle: {
      const ::Sawmill* mill = _sawmill.Get();
      return mill ? mill->GetExitWayPoint() : nullptr;
    }
    case WoodCutterStates::ReturnBase: {
      const Royalhouse* house = _royalCastle.Get();
      return house ? house->GetWoodCutterWaypoint() : nullptr;
    }
  }
  return nullptr;
}

Waypoint* WoodCutterBase::GetTargetWaypoint() const {
  switch (_currentState) {
    case WoodCutterStates::WoodCutting: {
      const Forest* forest = _forest.Get();
      return forest ? forest->GetEntranceWayPoint() : nullptr;
    }
    case WoodCutterStates::Sawmill: {
      const ::Sawmill* mill = _sawmill.Get();
      return mill ? mill->GetEntranceWayPoint() : nullptr;
    }
    // The castle has a single point for cutters, so this leg ends where the ReturnBase leg begins.
    case WoodCutterStates::RoyalCastle: {
      const Royalhouse* house = _royalCastle.Get();
      return house ? house->GetWoodCutterWaypoint() : nullptr;
    }
    case WoodCutterStates::ReturnBase: {
      const TownHall* hall = _townHall.Get();
      return hall ? WaypointOn(hall->GetWoodCutterEntranceWaypoint()) : nullptr;
    }
  }
  return nullptr;
}

void WoodCutterBase::OnWaypointReached() {
  // Points along the way need no action. The index has already been raised, so on a route of 5
  // points only the last one gives 5 here.
  if (currentIndex != static_cast<int>(path.size())) return;
  switch (_currentState) {
    case WoodCutterStates::WoodCutting:
      DoFinalApproachToWood();
      break;
    case WoodCutterStates::Sawmill:
      // Arriving does not start the sawing; the bar waits for OnWeCameFirst. At the castle there
      // is no queue and the bar starts on arrival.
      if (SawmillQueueManager* queue = _sawmillQueueManager.Get()) queueJoin_.Join(*this, *queue);
      break;
    case WoodCutterStates::RoyalCastle:
      if (CustomAnimationController* controller = _animationController.Get())
        controller->PlayCustomAnimation(kIdleCarrying);
      if (LoadingHandler* bar = _loadingHandler.Get()) bar->ActivateProduction();
      break;
    case WoodCutterStates::ReturnBase:
      JoinHomeQueue();
      break;
  }
}

// Covers the stretch from the forest's entrance to the tree with a tween, because the route ends
// on the road and trees have no route points of their own.
void WoodCutterBase::DoFinalApproachToWood() {
  const Wood* wood = _currentWood.Get();
  if (!wood) return;
  eng::Transform& t = GetTransform();
  const eng::Vec3 tree = wood->GetTransform().Position();
  const eng::Vec3 toTree = tree - t.Position();
  // A cutter standing on the tree has no direction to normalize; zero makes the tree's own
  // position the goal.
  const eng::Vec3 direction = toTree.Magnitude() <= 1e-5f ? eng::Vec3::Zero() : toTree.Normalized();
  // Stops short of the trunk by the gap: with the cutter at x = 0, the tree at x = 10 and a gap of
  // 1, it stands at 9. A cutter already nearer than the gap, say at 9.5, steps back to 9.
  const eng::Vec3 stand = tree - direction * kTreeGap;
  t.LookAt(tree);
  // Being speed based, the tween reads the last argument as units per second, so a farther tree
  // takes longer to reach.
  eng::tw::Move(t, stand, static_cast<float>(GetSpeed()))
      .SetSpeedBased()
      .SetEase(eng::Ease::Linear)
      .SetTarget(t)
      .OnComplete([this] { StartHarvesting(); });
}

// The bar alone decides how long the cutting lasts; the axe blows come from animation events and
// only move the tree.
void WoodCutterBase::StartHarvesting() {
  Show(_axe, true);
  if (CustomAnimationController* controller = _animationController.Get())
    controller->PlayCustomAnimation(kSlicing);
  if (LoadingHandler* bar = _loadingHandler.Get()) bar->ActivateProduction();
}

void WoodCutterBase::OnAnimationEvent(const eng::AnimationEvent&) {
  if (Wood* wood = _currentWood.Get()) wood->SlicingAnimation();
}

// In each case the props, payment and queue are settled before ChangeState, which overwrites the
// state and starts the next walk.
void WoodCutterBase::OnLoadingFinish() {
  switch (_currentState) {
    case WoodCutterStates::WoodCutting:
      Show(_slicedWood, true);
      Show(_axe, false);
      if (Wood* wood = _currentWood.Get()) wood->Harvest();
      ChangeState(WoodCutterStates::Sawmill);
      break;
    case WoodCutterStates::Sawmill:
      // Pays the sawmill's earning, while the castle stop below pays the cutter's own, so one
      // round pays twice.
      if (const ::Sawmill* mill = _sawmill.Get()) AddMoney(mill->GetEarning());
      // Gives up the place in the queue before the cutter walks off to the castle.
      if (SawmillQueueManager* queue = _sawmillQueueManager.Get()) queue->RemoveWorkerToQueue.Raise(this);
      ChangeState(WoodCutterStates::RoyalCastle);
      break;
    case WoodCutterStates::RoyalCastle:
      if (auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance())
        inventory->AddItem(InventoryItemTypes::WOOD, 1);
      AddMoney(Earning);
      ChangeState(WoodCutterStates::ReturnBase);
      break;
    case WoodCutterStates::ReturnBase:
      break;
  }
}

void WoodCutterBase::AddMoney(double earning) {
  // The cast drops the fraction before paying, so an earning of 12.9 pays and shows 12.
  PayAndShow(static_cast<int>(earning), kTextHeight);
}

void WoodCutterBase::OnWaiting() {
  if (CustomAnimationController* controller = _animationController.Get())
    controller->PlayCustomAnimation(kIdleCarrying);
}

// Starts the sawing bar, whose end leads to the Sawmill case of OnLoadingFinish.
void WoodCutterBase::OnWeCameFirst() {
  if (LoadingHandler* bar = _loadingHandler.Get()) bar->ActivateProduction();
}

void WoodCutterBase::OnVehicleStopped() {
  if (CustomAnimationController* controller = _animationController.Get())
    controller->PlayCustomAnimation(kIdleCarrying);
}

void WoodCutterBase::OnVehicleResumed() {
  // Reads the load from the visible props: the log shows on the way to the sawmill and the planks
  // on the way to the castle, while both are hidden on the other two legs.
  const bool carrying = Shown(_slicedWood) || Shown(_processedWood);
  if (CustomAnimationController* controller = _animationController.Get())
    controller->PlayCustomAnimation(carrying ? kCarryingWalking : kWalking);
}

void WoodCutterBase::JoinHomeQueue() {
  JoinSpawnQueue(_townHall.Get());
}
