/*
 * Drives a miner round four legs: to the mine, to the processing point, to the royal house and
 * home. ChangeState picks the walking animation and the route, OnWaypointReached starts the bar at
 * the end of a leg, and the bar's completion does that leg's work and enters the next state. The
 * way home has no bar; arrival there joins the queue, where the blacksmith later sets a new mine
 * and starts the loop again.
 */
#include "village/metal/Miner.h"

#include <fmt/format.h>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "village/buildings/Royalhouse.h"
#include "village/loading/LoadingHandler.h"
#include "village/metal/Blacksmith.h"
#include "village/metal/Mine.h"
#include "village/vehicles/CustomAnimationController.h"

void Miner::OnCreate() {
  // OnEnable subscribes to the bar found here, so this lookup has to come first.
  _loadingHandler = GetComponent<LoadingHandler>();
  _customAnimationController = GetComponent<CustomAnimationController>();
}

void Miner::OnEnable() {
  if (LoadingHandler* bar = _loadingHandler.Get()) bar->OnUpdateFinished.Add<&Miner::OnLoadingFinish>(this);
}

void Miner::OnDisable() {
  if (LoadingHandler* bar = _loadingHandler.Get())
    bar->OnUpdateFinished.Remove<&Miner::OnLoadingFinish>(this);
}

void Miner::SetBuildingReferences() {
  _royalCastle = eng::FindObjectOfType<Royalhouse>(true);
  _blackSmith = eng::FindObjectOfType<Blacksmith>(true);
  // SetSpeed reads through Building while the queue and the bar use _blackSmith, so both must name
  // the same building.
  Building = _blackSmith.Get();
}

void Miner::SetSpeed(UpgradeableBuilding* building) {
  ReadVehicleValue(Building.Get(), building, SpeedUpgrade, LayerID, "Speed", Speed);
}

void Miner::SetLoadingHandlerData() {
  LoadingHandler* bar = _loadingHandler.Get();
  const Blacksmith* smith = _blackSmith.Get();
  const DataManager* data = DataManager::Instance();
  const auto row = data ? data->GetUpgradeData(BuildingUpgradeType::Speed, kBarRowId) : nullptr;
  // If the bar, the blacksmith or the row is missing, the bar keeps the values it had.
  if (bar && smith && row) bar->SetData(smith->Speed, row->baseValue, row->maxValue);
}

void Miner::SetTargetMine(::Mine* mine) {
  _currentMine = mine;
  // When Blacksmith::MoveVehicle has already reserved the mine, this second call finds it Targeted
  // and changes nothing.
  if (mine) mine->SetWillCollect(true);
}

void Miner::ChangeState(MinerStates state) {
  // Stored before OnStateEntered, which chooses both the animation and the leg's start from it.
  _currentState = state;
  OnStateEntered();
}

void Miner::PlayAnimation(const char* name) {
  if (CustomAnimationController* animation = _customAnimationController.Get())
    animation->PlayCustomAnimation(name);
}

void Miner::OnStateEntered() {
  // The load is in hand on the two legs between the mine and the royal house.
  const bool carrying =
      _currentState == MinerStates::MineProcessing || _currentState == MinerStates::RoyalCastle;
  PlayAnimation(carrying ? kCarryingWalking : kWalking);
  SetDestination(LegStart());
}

// Where the current leg begins. After the first leg this is the point GetTargetWaypoint gave for
// the leg before, so a change to one switch needs the matching change in the other.
Waypoint* Miner::LegStart() const {
  const Blacksmith* smith = _blackSmith.Get();
  const ::Mine* mine = _currentMine.Get();
  const Royalhouse* house = _royalCastle.Get();
  switch (_currentState) {
    case MinerStates::Mine:
      return smith ? smith->GetMinerExitWayPoint() : nullptr;
    case MinerStates::MineProcessing:
      return mine ? mine->GetWayPoint() : nullptr;
    case MinerStates::RoyalCastle:
      return smith ? smith->GetMinerProcessingWayPoint() : nullptr;
    case MinerStates::ReturnBase:
      return house ? house->GetMinerWayPoint() : nullptr;
  }
  return nullptr;
}

Waypoint* Miner::GetTargetWaypoint() const {
  const Blacksmith* smith = _blackSmith.Get();
  const ::Mine* mine = _currentMine.Get();
  const Royalhouse* house = _royalCastle.Get();
  switch (_currentState) {
    case MinerStates::Mine:
      return mine ? mine->GetWayPoint() : nullptr;
    case MinerStates::MineProcessing:
      return smith ? smith->GetMinerProcessingWayPoint() : nullptr;
    case MinerStates::RoyalCastle:
      return house ? house->GetMinerWayPoint() : nullptr;
    case MinerStates::ReturnBase:
      return smith ? dynamic_cast<Waypoint*>(smith->GetWaypoint()) : nullptr;
  }
  // Not reached by any step: a road point of the village.
  return nullptr;
}

void Miner::OnWaypointReached() {
  // Done before the bar can start below, so a run uses the blacksmith's Speed as it is on arrival.
  SetLoadingHandlerData();
  // Points along the way end here; only the end of the path starts work. With a path of four
  // points the switch runs at index 4.
  if (currentIndex != static_cast<int>(path.size())) return;
  LoadingHandler* bar = _loadingHandler.Get();
  switch (_currentState) {
    case MinerStates::Mine:
      PlayAnimation(kDigging);
      if (bar) bar->ActivateProduction();
      break;
    case MinerStates::MineProcessing:
    case MinerStates::RoyalCastle:
      PlayAnimation(kIdleCarrying);
      if (bar) bar->ActivateProduction();
      break;
    case MinerStates::ReturnBase:
      JoinHomeQueue();
      break;
  }
}

void Miner::OnLoadingFinish() {
  switch (_currentState) {
    case MinerStates::Mine:
      // The mine is released when the digging ends, not on arrival, so it stays Targeted
      // throughout the dig and is not drawn for another miner.
      if (::Mine* mine = _currentMine.Get()) mine->Collect();
      ChangeState(MinerStates::MineProcessing);
      break;
    case MinerStates::MineProcessing:
      AddMoney();
      ChangeState(MinerStates::RoyalCastle);
      break;
    case MinerStates::RoyalCastle:
      // A missing inventory skips the item only; the miner still walks home.
      if (auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance())
        inventory->AddItem(InventoryItemTypes::MINES, 1);
      ChangeState(MinerStates::ReturnBase);
      break;
    // This leg starts no bar, so there is no work to finish.
    case MinerStates::ReturnBase:
      break;
  }
}

void Miner::AddMoney() {
  const Blacksmith* smith = _blackSmith.Get();
  if (!smith) return;
  // The cast drops the fraction: an earning of 12.9 pays 12.
  PayAndShow(static_cast<int>(smith->GetEarning()), kTextHeight);
}

void Miner::JoinHomeQueue() {
  JoinSpawnQueue(_blackSmith.Get());
}

void Miner::OnWaiting() {
  eng::Log::Error(fmt::format("{}: a miner never waits in a worker queue", Owner().Name()), this);
}

void Miner::OnWeCameFirst() {
  eng::Log::Error(fmt::format("{}: a miner never heads a worker queue", Owner().Name()), this);
}
