/*
 * Runs a rubble cart through five states, from the depot to a ruin, on to the stone yard and home.
 * SetDestination asks GetTargetWaypoint for the goal that fits the current state,
 * OnWaypointReached handles the end of a drive, and OnLoadingFinished handles the end of the
 * loading and unloading bars. GetTargetWaypoint can also replace TargetBuilding, so work on the
 * building just visited must be done before the next drive is set. The value setters ignore a
 * building other than the cart's own depot.
 */
#include "village/vehicles/StableVehicle.h"

#include <fmt/format.h>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/DataManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "engine/log/Log.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/CollectionStateHandler.h"
#include "village/buildings/ISpawnable.h"
#include "village/buildings/Stoneyard.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/roads/TrafficManager.h"
#include "village/roads/WaypointManager.h"
#include "village/stone/InitialVehicles.h"

namespace {

BuildingFinder* Finder() {
  return BuildingFinder::RegisteredInstance();
}

UpgradeableBuilding* OfKind(BuildingType type) {
  BuildingFinder* finder = Finder();
  return finder ? finder->GetRecord(type).Building.Get() : nullptr;
}

Waypoint* WaypointOf(UpgradeableBuilding* building) {
  // dynamic_cast turns null into null, so a missing building, one that is not ISpawnable and a
  // waypoint of another type all give null.
  const auto* spawner = dynamic_cast<const ISpawnable*>(building);
  return spawner ? dynamic_cast<Waypoint*>(spawner->GetWaypoint()) : nullptr;
}

}  // namespace

void StableVehicle::OnCreate() {
  LoadingHandler = GetComponent<::LoadingHandler>();
}

void StableVehicle::OnEnable() {
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Add<&StableVehicle::OnLoadingFinished>(this);
  upgrades_.Listen(*this);
}

void StableVehicle::OnDisable() {
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Remove<&StableVehicle::OnLoadingFinished>(this);
  upgrades_.Drop();
}

void StableVehicle::OnStart() {
  BuildingVehicle::OnStart();
  InitializeVehicle();
}

void StableVehicle::InitializeVehicle() {
  // The order matters: the setters need both the rows and the depot, and the cart joins the queue
  // last, when its values are ready for a release.
  AssignDataContainer();
  AssignBuilding();
  UpgradeableBuilding* depot = Building.Get();
  SetSpeed(depot);
  SetEarning(depot);
  SetCargoCapacity(depot);
  JoinDepotQueue();
  OnContinueAction.Raise();
}

void StableVehicle::AssignBuilding() {
  Building = OfKind(BuildingType::Carriage);
  // The cart enters this list once, at start-up; its SpawnQueue entry is separate and is added
  // again after a trip.
  if (UpgradeableBuilding* depot = Building.Get()) depot->Vehicles.emplace_back(this);
}

void StableVehicle::AssignDataContainer() {
  AssignUpgradeRows(RowId(), EarningUpgrade, SpeedUpgrade, CapacityUpgrade);
}

void StableVehicle::SetSpeed(UpgradeableBuilding* building) {
  UpgradeableBuilding* depot = Building.Get();
  // An upgrade of another building changes nothing, and without the row the present Speed and bar
  // data stay.
  if (!depot || building != depot || !SpeedUpgrade) return;
  Speed = BuildingManager::GetVehicleValue(*depot, *SpeedUpgrade, LayerID,
                                           BuildingUpgradeTypeName(BuildingUpgradeType::Speed));
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->SetData(Speed, SpeedUpgrade->baseValue, SpeedUpgrade->maxValue);
}

void StableVehicle::SetEarning(UpgradeableBuilding* building) {
  UpgradeableBuilding* depot = Building.Get();
  if (!depot || building != depot || !EarningUpgrade) return;
  Earning = BuildingManager::GetVehicleValue(*depot, *EarningUpgrade, LayerID,
                                             BuildingUpgradeTypeName(BuildingUpgradeType::Earning));
}

void StableVehicle::SetCargoCapacity(UpgradeableBuilding* building) {
  UpgradeableBuilding* depot = Building.Get();
  if (!depot || building != depot || !CapacityUpgrade) return;
  Capacity = BuildingManager::GetVehicleValue(*depot, *CapacityUpgrade, LayerID,
                                              BuildingUpgradeTypeName(BuildingUpgradeType::Capacity));
}

void StableVehicle::JoinDepotQueue() {
  if (UpgradeableBuilding* depot = Building.Get()) depot->SpawnQueue.emplace_back(this);
}

bool StableVehicle::CanIPause() {
  // True on the drive to the yard, including the wait for a locked yard, which keeps the same
  // state, and during unloading. It is false on the way to a ruin, while loading there and on the
  // way home.
  return CurrentState == StableVehicleState::ReachStoneyard || CurrentState == StableVehicleState::DumpStone;
}

void StableVehicle::EnableCollider(bool enabled) {
  const BuildingFinder* finder = Finder();
  const bool offered = finder && finder->GetSelectedCollection();
  // A request to enable counts only while the finder offers a ruin: EnableCollider(true) without a
  // pick turns the collider off and hides the visual.
  const bool on = offered && enabled;
  BuildingVehicle::EnableCollider(on);
  SetVisualParentActive(on);
}

void StableVehicle::SetVisualParentActive(bool active) {
  if (eng::SceneObject* visual = VisualParent.Get()) visual->SetActive(active);
}

void StableVehicle::SetDestination(Waypoint* start) {
  Waypoint* target = GetTargetWaypoint();
  // Without a target the cart goes straight into the depot's queue instead of driving, and its
  // state stays as it was.
  if (!target) {
    JoinDepotQueue();
    return;
  }
  if (TrafficManager* traffic = TrafficManager::GetInstance())
    traffic->StartVehicleMovement(start, target, this);
}

Waypoint* StableVehicle::GetTargetWaypoint() {
  switch (CurrentState) {
    case StableVehicleState::ReachHouse: {
      const BuildingFinder* finder = Finder();
      TargetBuilding = finder ? finder->GetSelectedCollection() : nullptr;
      // Called before the target is tested, so a cart with no ruin to visit is hidden as well as
      // queued.
      EnableCollider(true);
      auto* spawner = dynamic_cast<ISpawnable*>(TargetBuilding.Get());
      if (!spawner) return nullptr;
      // Counts this cart as on its way to the ruin; OnLoadingFinished takes it off again once the
      // load is aboard. Because of this, GetTargetWaypoint must not be called just to look up the
      // target.
      spawner->SetOnTheWayWorker(spawner->OnTheWayWorker() + 1);
      return dynamic_cast<Waypoint*>(spawner->GetWaypoint());
    }
    case StableVehicleState::ReachStoneyard:
      TargetBuilding = OfKind(BuildingType::Stoneyard);
      return WaypointOf(TargetBuilding.Get());
    case StableVehicleState::ReturnBase:
      TargetBuilding = OfKind(BuildingType::Carriage);
      return WaypointOf(TargetBuilding.Get());
    default: {
      WaypointManager* waypoints = WaypointManager::GetInstance();
      return waypoints ? waypoints->GetRandomMapWaypoint() : nullptr;
    }
  }
}

void StableVehicle::OnWaypointReached() {
  if (currentIndex != static_cast<int>(path.size())) return;
  switch (CurrentState) {
    case StableVehicleState::ReachHouse:
      // If the target is null or not ISpawnable, the cart picks a new one and drives on from the
      // end of its path.
      if (dynamic_cast<ISpawnable*>(TargetBuilding.Get()))
        ChangeState(StableVehicleState::Collect);
      else
        SetDestination(finalWaypoint.Get());
      break;
    case StableVehicleState::ReachStoneyard: {
      OnStoppedAction.Raise();
      const UpgradeableBuilding* yard = TargetBuilding.Get();
      if (yard && !yard->IsUnlocked()) {
        // State and path index stay unchanged, so the repeated call comes back to this test until
        // the yard is unlocked. A null yard does not wait and goes on to DumpStone.
        RetryAfter(kRetrySeconds, [this] { OnWaypointReached(); });
        return;
      }
      ChangeState(StableVehicleState::DumpStone);
      break;
    }
    case StableVehicleState::ReturnBase:
      EnableCollider(false);
      // TargetBuilding is the depot at this point, set by GetTargetWaypoint when the drive home
      // began.
      if (UpgradeableBuilding* depot = TargetBuilding.Get()) depot->SpawnQueue.emplace_back(this);
      GiveMoneyAndShowText(GetEarning());
      // This only prepares the next trip. No drive starts here; the cart waits in the queue for
      // its release.
      CurrentState = StableVehicleState::ReachHouse;
      OnContinueAction.Raise();
      break;
    default:
      break;
  }
}

void StableVehicle::ChangeState(StableVehicleState state) {
  CurrentState = state;
  OnStateEntered();
}

void StableVehicle::OnStateEntered() {
  ::LoadingHandler* bar = LoadingHandler.Get();
  switch (CurrentState) {
    case StableVehicleState::ReachHouse:
    // These two states merely let the cart continue; whoever enters them has to start the drive
    // with SetDestination.
    case StableVehicleState::ReturnBase:
      OnContinueAction.Raise();
      break;
    case StableVehicleState::Collect: {
      const UpgradeableBuilding* target = TargetBuilding.Get();
      if (target && target->CurrentState() == BuildingState::Collection) {
        if (bar) bar->ActivateProduction();
        CollectStarted();
        OnStoppedAction.Raise();
      } else {
        // The rubble went while the cart was on its way.
        CurrentState = StableVehicleState::ReachHouse;
        OnContinueAction.Raise();
        // Needs the state set to ReachHouse first, because the target is chosen by state; in
        // Collect the cart would get a random map waypoint.
        SetDestination(finalWaypoint.Get());
      }
      break;
    }
    case StableVehicleState::ReachStoneyard:
      // Also makes the yard the TargetBuilding in place of the ruin.
      SetDestination(finalWaypoint.Get());
      OnContinueAction.Raise();
      break;
    case StableVehicleState::DumpStone:
      // The crane is given the bar's duration so that its movement matches the unloading; without
      // a bar it gets 0.
      if (auto* yard = dynamic_cast<Stoneyard*>(TargetBuilding.Get()))
        yard->StartCrane1Animation(bar ? bar->GetLoadingDuration() : 0, this);
      if (bar) bar->ActivateProduction();
      OnStoppedAction.Raise();
      break;
  }
}

void StableVehicle::OnLoadingFinished() {
  switch (CurrentState) {
    case StableVehicleState::Collect: {
      UpgradeableBuilding* target = TargetBuilding.Get();
      // The cast drops the fraction: a capacity of 4.8 asks the rubble for 4.
      if (target)
        if (auto* rubble = target->GetComponentInChildren<CollectionStateHandler>(true))
          rubble->GetStone(static_cast<int>(GetCargoCapacity()));
      if (auto* spawner = dynamic_cast<ISpawnable*>(target))
        spawner->SetOnTheWayWorker(spawner->OnTheWayWorker() - 1);
      // Comes after the ruin's stone and worker count are settled, since entering ReachStoneyard
      // replaces TargetBuilding.
      ChangeState(StableVehicleState::ReachStoneyard);
      SetBagsActiveSelf(true);
      break;
    }
    case StableVehicleState::DumpStone: {
      // Reads the yard's earning through TargetBuilding, so it has to run before SetDestination
      // below puts the depot there.
      GrantMoneyForDelivery();
      if (UpgradeableBuilding* yard = TargetBuilding.Get()) {
        yard->AddToCurrentCapacity(GetCargoCapacity());
        yard->OnCapacityIncreased(GetCargoCapacity());
      }
      ChangeState(StableVehicleState::ReturnBase);
      SetDestination(finalWaypoint.Get());
      // The capacity is read again only after the delivery, so the pay and the yard's gain above
      // are worked out before it can change.
      SetCargoCapacity(Building.Get());
      break;
    }
    default:
      break;
  }
}

void StableVehicle::GrantMoneyForDelivery() {
  const UpgradeableBuilding* yard = TargetBuilding.Get();
  GiveMoneyAndShowText(yard ? yard->GetEarning() : 0);
}

void StableVehicle::GiveMoneyAndShowText(double baseEarning) {
  // A capacity of 4 and a base earning of 5 pay 20. The base is the yard's earning on unloading
  // and the cart's own on coming home.
  PayAndShow(GetCargoCapacity() * baseEarning, kTextHeight);
}

// Reached through CollectStarted whenever a hand cart begins loading, so the call is repeated on
// later trips.
void HandCart::WatchHandCraftTutorial() {
  CompleteCurrentSubStep(&ITycoonSubStepHolder::HandCartWatchSubStep);
}
