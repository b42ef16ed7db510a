/*
 * Turns upgrade rows and saved levels into live statistics, and drives the earning cycle and the
 * vehicle queue from the frame update. OnStart computes the statistics once; afterwards the
 * upgrade events subscribed in OnEnable call the same setters, which ignore other buildings.
 * Expansion feeds into capacity, so it has to be computed first. OnUpdate advances two independent
 * timers by the same scaled delta: the cycle timer ends in SetCycleEarning and the release timer
 * in MoveVehicle, both virtual so that a kind can put its own behaviour there.
 */
#include "village/buildings/UpgradeableBuilding.h"

#include <fmt/format.h>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/time/TimeManager.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/IBuildingMover.h"
#include "village/buildings/ISpawnable.h"
#include "village/income/IncomeManager.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeExpand.h"
#include "village/upgrades/UpgradeSpeedUp.h"

namespace {

// The kinds that enter their unlock chain at start instead of waiting in Locked for a tap.
bool LeavesLockedAtStart(BuildingType type) {
  switch (type) {
    case BuildingType::House:
    case BuildingType::Farm:
    case BuildingType::Watermill:
    case BuildingType::Barracks:
    case BuildingType::Royalhouse:
      return true;
    default:
      return false;
  }
}

// Without a time manager the village runs at plain frame time.
float TimeSpeed() {
  const TimeManager* time = TimeManager::RegisteredInstance();
  return time ? time->GetTimeSpeed() : 1.0f;
}

// The neutral factor 1 also keeps ShowMoneyText from adding its boost label.
float IncomeBoost() {
  const IncomeManager* income = IncomeManager::RegisteredInstance();
  return income ? income->GetIncomeBoost() : 1.0f;
}

}  // namespace

void UpgradeableBuilding::OnStart() {
  // The release timer starts at 4, so with an interval of 7 the first queued vehicle can leave
  // after 3 s of village time, against 1 s with the default 5.
  if (buildingType == BuildingType::StoneCutting || buildingType == BuildingType::TradePost)
    _repeatVehicleOutInterval = 7;
  BaseBuilding::OnStart();
  tycoonTextHandler = std::make_unique<TycoonTextHandler>(0.9f, 12.0f, 0.4f);
  tycoonAdditionTextHandler = std::make_unique<TycoonTextHandler>(0.9f, 12.0f, 0.4f);
  LoadVehicles();
  // Expand goes first because SetCapacity adds it to the limit. SetExpand already ends in
  // SetCapacity, but returns early when the expansion flag is off, so the separate call serves
  // buildings that store without expanding.
  SetExpand(this);
  SetCapacity(this);
  SetEarning(this);
  SetSpeed(this);
  SetTimer();
  // The test for Locked keeps CollectionBuilding from being called on a building that is already
  // further along its unlock chain.
  if (buildingType == BuildingType::Carriage)
    UnlockBuilding();
  else if (LeavesLockedAtStart(buildingType) && CurrentState() == BuildingState::Locked)
    CollectionBuilding();
}

void UpgradeableBuilding::OnEnable() {
  // Each subscription is kept with the event it belongs to, so OnDisable can hand it back to the
  // right one. The setters are virtual and called through member pointers, so a kind's override
  // runs.
  const auto listen = [this](eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>& event,
                             void (UpgradeableBuilding::*set)(UpgradeableBuilding*)) {
    upgrades_.emplace_back(&event,
                           event->Add([this, set](UpgradeableBuilding* b) { (this->*set)(b); }, this));
  };
  listen(UpgradeCapacity::OnCapacityUp, &UpgradeableBuilding::SetCapacity);
  listen(UpgradeEarningUp::OnEarningUp, &UpgradeableBuilding::SetEarning);
  listen(UpgradeSpeedUp::OnSpeedUp, &UpgradeableBuilding::SetSpeed);
  listen(UpgradeExpand::OnExpandUp, &UpgradeableBuilding::SetExpand);
}

void UpgradeableBuilding::OnDisable() {
  for (auto& [event, sub] : upgrades_) (*event)->Remove(sub);
  // Emptied so that the next OnEnable starts a fresh list and no subscription is removed twice.
  upgrades_.clear();
}

void UpgradeableBuilding::OnUpdate() {
  if (!IsUnlocked()) return;
  const float villageDelta = eng::Time::DeltaTime() * TimeSpeed();
  if (IsEarningActive) {
    _timeCounter += villageDelta;
    if (_timeCounter >= _timeLimit) {
      // Time beyond the limit is dropped, not carried over, so one frame pays one cycle at most:
      // with a limit of 60, a counter of 59.9 and a delta of 0.5 reach 60.4, pay once and start
      // again from 0.
      _timeCounter = 0;
      SetCycleEarning();
    }
  }
  ReleaseVehicles(villageDelta);
}

// The timer stands still while the queue is empty, so a vehicle that joins later continues from
// the time already counted. Each refusal below decides for itself whether that time is kept or set
// back.
void UpgradeableBuilding::ReleaseVehicles(float villageDelta) {
  if (SpawnQueue.empty()) return;
  _releaseVehicleTimer += villageDelta;
  if (_releaseVehicleTimer < _repeatVehicleOutInterval) return;
  // The timer is not reset here, so it stays past the interval and the held vehicle can leave on
  // the first update after the tutorial moves beyond step 1.
  const GameData* game = Game();
  if (game && game->Tutorial && game->Tutorial->TycoonStep <= 1 && !game->Tutorial->TycoonStepsCompleted)
    return;
  if (const eng::Component* exit = _vehicleOutCheckWaypoint.Get()) {
    for (const eng::Ref<eng::Component>& v : Vehicles) {
      const auto* mover = dynamic_cast<const IBuildingMover*>(v.Get());
      if (mover && mover->CurrentWaypoint() == exit) {
        // One second short of the interval, so the exit is checked again after 1 s of village time
        // and not at every frame: an interval of 5 puts the timer at 4.
        _releaseVehicleTimer = _repeatVehicleOutInterval - 1;
        return;
      }
    }
  }
  // Reset before the virtual call, so a whole interval passes before the next attempt even when an
  // override decides to send nothing.
  _releaseVehicleTimer = 0;
  MoveVehicle();
}

void UpgradeableBuilding::MoveVehicle() {
  if (SpawnQueue.empty()) return;
  eng::Component* first = SpawnQueue.front().Get();
  // Taken off before it is examined, so an entry that is empty or no mover cannot hold up those
  // behind it.
  SpawnQueue.pop_front();
  auto* mover = dynamic_cast<IBuildingMover*>(first);
  const auto* spawner = dynamic_cast<const ISpawnable*>(this);
  eng::Component* waypoint = spawner ? spawner->GetWaypoint() : nullptr;
  if (mover && waypoint) mover->SetDestination(*waypoint);
}

eng::Vec3 UpgradeableBuilding::Position() const {
  return GetTransform().Position();
}

std::string UpgradeableBuilding::GetName() const {
  if (const TextSO* name = _buildingNameSO.get()) return name->Text;
  return "Unnamed Building";
}

// The part that does not fit is lost and the caller is not told: with a capacity of 100 and 90
// stored, adding 25 leaves 100. The event is raised even when the clamp leaves the amount as it
// was.
void UpgradeableBuilding::AddToCurrentCapacity(double amount) {
  CurrentCapacity += amount;
  if (CurrentCapacity < 0)
    CurrentCapacity = 0;
  else if (CurrentCapacity > capacity)
    CurrentCapacity = capacity;
  // Saved before the event is raised, because SetCapacity reads the amount back from the save and
  // a listener that leads there must find the new value.
  if (GameData* game = Game())
    game->SetFloat(GetFullKey() + "CurrentCapacity", static_cast<float>(CurrentCapacity));
  OnCurrentCapacityChanged->Raise(this);
}

double UpgradeableBuilding::GetEarning() const {
  return Earning * IncomeBoost();
}

int UpgradeableBuilding::GetRewardedPersecIncome() const {
  // The limit is the divisor below, so a cycle of zero length has to be turned away here.
  if (!IsUnlocked() || !IsEarningActive || _timeLimit <= 0) return 0;
  return eng::CompatMath::ToInt(Earning / _timeLimit);
}

// The boost is applied before the cut to a whole number: Earning 150 over 60 s gives 2 without a
// boost, while a boost of 2 gives 300 / 60 = 5 and not 4.
int UpgradeableBuilding::GetPersecIncome() const {
  if (!IsUnlocked() || !IsEarningActive || _timeLimit <= 0) return 0;
  return eng::CompatMath::ToInt(GetEarning() / _timeLimit);
}

int UpgradeableBuilding::GetPersecPopulation() const {
  if (!IsUnlocked() || !IsSpeedActive || buildingType != BuildingType::House || _timeLimit <= 0) return 0;
  return eng::CompatMath::ToInt(Speed / _timeLimit);
}

// With a capacity of 100, 99.5 rounds to 100 and counts as full, while 99.4 rounds to 99 and does
// not. A capacity of 0 is full from the start.
bool UpgradeableBuilding::IsCapacityFull() const {
  return eng::CompatMath::RoundToEven(CurrentCapacity) >= eng::CompatMath::RoundToEven(capacity);
}

void UpgradeableBuilding::ShowMoneyText() const {
  const eng::Transform& t = GetTransform();
  // The offset follows the building's own up axis, so the text stays over the roof of a tilted
  // building.
  const eng::Vec3 at = t.Position() + t.Up() * kMoneyTextHeight;
  const eng::Vec3 rotation = t.EulerAngles();
  if (tycoonTextHandler) tycoonTextHandler->GenerateIncomeTextObject(at, rotation, GetEarning(), kMoneyColor);
  if (IncomeBoost() > 1 && tycoonAdditionTextHandler)
    tycoonAdditionTextHandler->GenerateIncomeTextObject(at, rotation, GetEarning(), kBoostColor);
}

// Static, so crops can pay through it without a building at hand; an amount of zero makes no call
// on the land at all.
void UpgradeableBuilding::PayFirstLand(int money, int population) {
  const GameData* game = Game();
  const save::Ptr<LandData> land = game && game->Map ? game->Map->GetInitialLandData() : nullptr;
  if (!land) return;
  if (money != 0) land->AddToMoney(money);
  if (population != 0) land->AddToPopulation(population);
}

void UpgradeableBuilding::UpgradeBuilding() {
  if (BuildViewUpgrade* view = GetComponentInChildren<BuildViewUpgrade>(true)) view->Upgrade();
}

void UpgradeableBuilding::PlayUpgradeEffect() {
  if (eng::ParticleSystem* particle = upgradeParticle.Get()) {
    // The effect's object may be switched off in the scene, so it is activated before it is
    // played.
    particle->Owner().SetActive(true);
    particle->Play();
  }
}

std::shared_ptr<ContainerUpgradeData> UpgradeableBuilding::StatisticRow(BuildingUpgradeType type) const {
  const DataManager* data = DataManager::RegisteredInstance();
  auto row = data ? data->GetUpgradeData(type, Id) : nullptr;
  // Only a missing row is logged; without a data manager the result is null and nothing is
  // reported.
  if (!row && data)
    eng::Log::Error(fmt::format("content: the building \"{}\" has no {} row; its {} stays 0", Id,
                                BuildingUpgradeTypeName(type), BuildingUpgradeTypeName(type)));
  return row;
}

void UpgradeableBuilding::SetExpand(UpgradeableBuilding* building) {
  if (building != this || !IsExpandActive) return;
  const DataManager* data = DataManager::RegisteredInstance();
  const auto row = data ? data->GetExpandData(Id) : nullptr;
  if (row)
    Expand = BuildingManager::GetBuildingValue(*this, *row, 0,
                                               BuildingUpgradeTypeName(BuildingUpgradeType::Expand));
  else if (data)
    eng::Log::Error(fmt::format("content: the building \"{}\" has no Expand row; its Expand stays 0", Id));
  // Runs even without a row, so the limit and the stored amount are refreshed on every expansion
  // event for this building.
  SetCapacity(this);
}

void UpgradeableBuilding::SetCapacity(UpgradeableBuilding* building) {
  if (building != this || !IsCapacityActive) return;
  // A value of 200 with an Expand of 50 gives a limit of 250. Without a row the limit keeps its
  // earlier value.
  if (const auto row = StatisticRow(BuildingUpgradeType::Capacity))
    capacity = BuildingManager::GetBuildingValue(*this, *row, 0,
                                                 BuildingUpgradeTypeName(BuildingUpgradeType::Capacity)) +
               Expand;
  GameData* game = Game();
  // Replaces the amount in memory with the saved one, which is correct only as long as every
  // change goes through AddToCurrentCapacity. Before a game is loaded it is 0.
  CurrentCapacity = game ? game->GetFloat(GetFullKey() + "CurrentCapacity", 0) : 0;
}

void UpgradeableBuilding::SetEarning(UpgradeableBuilding* building) {
  if (building != this || !IsEarningActive) return;
  if (const auto row = StatisticRow(BuildingUpgradeType::Earning))
    Earning = BuildingManager::GetBuildingValue(*this, *row, 0,
                                                BuildingUpgradeTypeName(BuildingUpgradeType::Earning));
}

void UpgradeableBuilding::SetSpeed(UpgradeableBuilding* building) {
  if (building != this || !IsSpeedActive) return;
  if (const auto row = StatisticRow(BuildingUpgradeType::Speed))
    Speed = BuildingManager::GetBuildingValue(*this, *row, 0,
                                              BuildingUpgradeTypeName(BuildingUpgradeType::Speed));
  // Called after Speed is set, so a kind that derives its cycle from the speed sees the new value.
  SetSpeedWithCycleTimer();
}

// A building that does not earn keeps the limit it has, by default 60, and GetPersecPopulation
// divides by that same limit.
void UpgradeableBuilding::SetTimer() {
  if (!IsEarningActive) return;
  const auto row = GetBuildingData();
  _timeLimit = row ? row->earningTimer : kDefaultCycle;
}

// The movers are created anew from the saved hire levels, one CreateHireObject call per level.
void UpgradeableBuilding::LoadVehicles() {
  if (!IsUnlocked()) return;
  BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (!finder) return;
  const std::size_t templates = finder->GetRecord(buildingType).HireWorker.size();
  const std::string_view hire = BuildingUpgradeTypeName(BuildingUpgradeType::Hire);
  if (templates == 0) {
    const int count = BuildingManager::GetCurrentLevel(*this, hire, -1, 0);
    for (int n = 0; n < count; ++n) finder->CreateHireObject(buildingType, 0);
    return;
  }
  // For these two kinds the level at index 1 sets the count for every template: with two templates
  // and a level of 3 there, three of each are created, six in all. Other kinds read each
  // template's own level.
  const bool secondLayerLevel =
      buildingType == BuildingType::StoneCutting || buildingType == BuildingType::Blacksmith;
  for (std::size_t i = 0; i < templates; ++i) {
    const int count =
        BuildingManager::GetCurrentLevel(*this, hire, secondLayerLevel ? 1 : static_cast<int>(i), 0);
    for (int n = 0; n < count; ++n) finder->CreateHireObject(buildingType, static_cast<int>(i));
  }
}

void UpgradeableBuilding::OnStateChanged(BuildingState state) {
  // The base handles the change first, so listeners hear of a state it has already processed.
  BaseBuilding::OnStateChanged(state);
  switch (state) {
    case BuildingState::Unlocked:
      OnBuildingUnlock->Raise(this);
      break;
    case BuildingState::Countdown:
      OnBuildingCountdown->Raise(this);
      break;
    case BuildingState::Collection:
      OnBuildingCollection->Raise(this);
      break;
    case BuildingState::Build:
      OnBuildingBuild->Raise(this);
      break;
    default:
      break;
  }
}
