/*
 * Carries stone from the yard's heap to the stone cutting building, joining that building's queue
 * once and then circling between the two. Arrivals come in through OnWaypointReached and finished
 * bars through OnLoadingFinished, and both move the cart on with ChangeState. IsStoneLoaded tells
 * whether there is a load to drop. The building's own bar works as a gate: an unloading starts it,
 * and a loaded cart that arrives meanwhile waits until it has ended.
 */
#include "village/vehicles/StoneCart.h"

#include <fmt/format.h>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/Stoneyard.h"
#include "village/buildings/TradePost.h"
#include "village/roads/TrafficManager.h"
#include "village/roads/WaypointManager.h"
#include "village/stone/StoneCutting.h"

void StoneCart::OnCreate() {
  LoadingHandler = GetComponent<::LoadingHandler>();
}

void StoneCart::OnEnable() {
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Add<&StoneCart::OnLoadingFinished>(this);
  upgrades_.Listen(*this);
}

void StoneCart::OnDisable() {
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Remove<&StoneCart::OnLoadingFinished>(this);
  upgrades_.Drop();
}

void StoneCart::OnStart() {
  BuildingVehicle::OnStart();
  InitializeVehicle();
}

void StoneCart::InitializeVehicle() {
  StoneCutting = eng::FindObjectOfType<::StoneCutting>();
  TradePost = eng::FindObjectOfType<::TradePost>();
  Stoneyard = eng::FindObjectOfType<::Stoneyard>();
  AssignDataContainers();
  ::StoneCutting* cutting = StoneCutting.Get();
  // The setters accept only the building held in StoneCutting and need the rows, so both are
  // fetched first. Without that building the cart gets no values and joins no queue.
  SetSpeed(cutting);
  SetEarning(cutting);
  SetCargoCapacity(cutting);
  if (cutting) cutting->SpawnQueue.emplace_back(this);
}

void StoneCart::AssignDataContainers() {
  AssignUpgradeRows(kRowId, EarningUpgrade, SpeedUpgrade, CapacityUpgrade);
}

double StoneCart::Value(const std::shared_ptr<ContainerUpgradeData>& row, BuildingUpgradeType type) const {
  // Both pointers are dereferenced without a test, so a caller must first make sure that
  // StoneCutting and the row exist.
  return BuildingManager::GetVehicleValue(*StoneCutting.Get(), *row, kLayer, BuildingUpgradeTypeName(type));
}

void StoneCart::SetSpeed(UpgradeableBuilding* building) {
  if (!building || building != StoneCutting.Get()) return;
  if (SpeedUpgrade) Speed = Value(SpeedUpgrade, BuildingUpgradeType::Speed);
  // One constant serves for all three figures, so the bar does not depend on Speed, and it is set
  // even when the speed row is missing.
  if (::LoadingHandler* bar = LoadingHandler.Get()) bar->SetData(kBarSeconds, kBarSeconds, kBarSeconds);
}

void StoneCart::SetEarning(UpgradeableBuilding* building) {
  if (!building || building != StoneCutting.Get() || !EarningUpgrade) return;
  Earning = Value(EarningUpgrade, BuildingUpgradeType::Earning);
}

void StoneCart::SetCargoCapacity(UpgradeableBuilding* building) {
  if (!building || building != StoneCutting.Get() || !CapacityUpgrade) return;
  Capacity = Value(CapacityUpgrade, BuildingUpgradeType::Capacity);
}

bool StoneCart::CanIPause() {
  // ReturnStoneCutting also covers the wait and the unloading at the drop point, because the state
  // changes only when the bar ends. Loading in Collect gives false.
  return CurrentState == StoneCuttingVehicleState::ReachStoneyard ||
         CurrentState == StoneCuttingVehicleState::ReturnStoneCutting;
}

Waypoint* StoneCart::GetTargetWaypoint() const {
  const ::StoneCutting* cutting = StoneCutting.Get();
  switch (CurrentState) {
    case StoneCuttingVehicleState::ReachStoneyard:
    // The cart loads where its drive to the yard ends, so both states share one point.
    case StoneCuttingVehicleState::Collect:
      return cutting ? cutting->CollectionPoint.Get() : nullptr;
    case StoneCuttingVehicleState::ReturnStoneCutting:
      return cutting ? cutting->DropPoint.Get() : nullptr;
    case StoneCuttingVehicleState::ReachTradePost: {
      const ::TradePost* post = TradePost.Get();
      return post ? dynamic_cast<Waypoint*>(post->GetWaypoint()) : nullptr;
    }
  }
  // Reached only by a state outside the four cases; a missing building or post has already
  // returned null above.
  WaypointManager* waypoints = WaypointManager::GetInstance();
  return waypoints ? waypoints->GetRandomMapWaypoint() : nullptr;
}

void StoneCart::SetDestination(Waypoint* start) {
  if (TrafficManager* traffic = TrafficManager::GetInstance())
    traffic->StartVehicleMovement(start, GetTargetWaypoint(), this);
}

void StoneCart::OnWaypointReached() {
  if (currentIndex != static_cast<int>(path.size())) return;
  if (CurrentState == StoneCuttingVehicleState::ReachStoneyard) {
    ChangeState(StoneCuttingVehicleState::Collect);
  } else if (CurrentState == StoneCuttingVehicleState::ReturnStoneCutting) {
    OnStoppedAction.Raise();
    const ::StoneCutting* cutting = StoneCutting.Get();
    const ::LoadingHandler* cuttingBar = cutting ? cutting->LoadingHandler.Get() : nullptr;
    // A cart that arrives empty turns round for a load, with no unloading and no pay.
    if (!IsStoneLoaded) {
      ChangeState(StoneCuttingVehicleState::ReachStoneyard);
    } else if (cuttingBar && cuttingBar->IsLoadingActive()) {
      // State and path index stay the same, so the repeated call returns to this test until the
      // building's bar is no longer active.
      RetryAfter(kRetrySeconds, [this] { OnWaypointReached(); });
    } else if (::LoadingHandler* bar = LoadingHandler.Get()) {
      bar->ActivateProduction();
    }
  }
}

void StoneCart::ChangeState(StoneCuttingVehicleState state) {
  CurrentState = state;
  OnStateEntered();
}

void StoneCart::OnStateEntered() {
  switch (CurrentState) {
    case StoneCuttingVehicleState::ReachStoneyard:
      // The drive starts here, so entering this state needs no separate SetDestination.
      // ReturnStoneCutting below leaves that step to its caller.
      SetDestination(currentWaypoint.Get());
      OnContinueAction.Raise();
      break;
    case StoneCuttingVehicleState::Collect: {
      ::Stoneyard* yard = Stoneyard.Get();
      TargetBuilding = yard;
      // Raised again on each retry, because an empty heap runs this whole case anew.
      OnStoppedAction.Raise();
      ::LoadingHandler* bar = LoadingHandler.Get();
      if (yard && yard->CurrentCapacity > 0) {
        // The crane runs for as long as the cart's bar, or gets 0 when there is no bar.
        yard->StartCrane2Animation(bar ? bar->GetLoadingDuration() : 0, this);
        if (bar) bar->ActivateProduction();
      } else {
        // An empty heap: try again in a second.
        RetryAfter(kRetrySeconds, [this] { OnStateEntered(); });
      }
      break;
    }
    case StoneCuttingVehicleState::ReturnStoneCutting:
      OnContinueAction.Raise();
      break;
    case StoneCuttingVehicleState::ReachTradePost:
      break;
  }
}

void StoneCart::OnLoadingFinished() {
  if (CurrentState == StoneCuttingVehicleState::Collect) {
    SetBagsActiveSelf(true);
    if (::Stoneyard* yard = Stoneyard.Get()) {
      // Both calls take the load as a negative number: a capacity of 3 passes -3.
      yard->AddToCurrentCapacity(-GetCargoCapacity());
      yard->OnCapacityDecreased(-GetCargoCapacity());
    }
    IsStoneLoaded = true;
    ChangeState(StoneCuttingVehicleState::ReturnStoneCutting);
    // Has to follow ChangeState, because GetTargetWaypoint picks DropPoint from the new state.
    SetDestination(currentWaypoint.Get());
  } else if (CurrentState == StoneCuttingVehicleState::ReturnStoneCutting) {
    AddMoney();
    SetBagsActiveSelf(false);
    // From here the building's bar is running, which holds back the next loaded cart in
    // OnWaypointReached.
    if (::StoneCutting* cutting = StoneCutting.Get())
      if (::LoadingHandler* bar = cutting->LoadingHandler.Get()) bar->ActivateProduction();
    IsStoneLoaded = false;
    ChangeState(StoneCuttingVehicleState::ReachStoneyard);
  }
}

void StoneCart::AddMoney() {
  const ::StoneCutting* cutting = StoneCutting.Get();
  if (!cutting) return;
  // The building's earning is paid once per trip and not multiplied by the load. The cast drops
  // the fraction, so 7.9 pays 7.
  const int amount = static_cast<int>(cutting->GetEarning());
  PayAndShow(amount, kTextHeight);
}
