/*
 * Releases at most one waiting mover from the spawn queue on each MoveVehicle call. The head is
 * tried first; if its own kind cannot go now, the queue is searched for a worker and then for a
 * wood cutter. Each kind has a check and a spawn step: the check only asks whether a target
 * exists, and the spawn step draws the target and puts the mover into its working state. The farm
 * and the forest are looked up once at start, while the sawmill is looked up on each check.
 */
#include "village/food/TownHall.h"

#include "engine/scene/Transform.h"

#include "core/neighbours/IBuildingFinder.h"
#include "core/util/Utility.h"
#include "engine/scene/SceneFunctions.h"
#include "village/food/CompleteSubStepWhenCurrent.h"
#include "village/food/CropCreator.h"
#include "village/food/Farm.h"
#include "village/roads/Waypoint.h"
#include "village/upgrades/BaseUpgradeButton.h"
#include "village/wood/Forest.h"
#include "village/wood/WoodCutterBase.h"
#include "village/workers/Worker.h"

namespace {

// Every fifth hire advances the town hall's look.
constexpr int kHiresPerLook = 5;

}  // namespace

void TownHall::OnStart() {
  SpawnerBuilding::OnStart();
  IBuildingFinder* finder = IBuildingFinder::Current();
  // The finder returns a general building, so the cast leaves null when there is no farm of this
  // class; workers then stay queued.
  _farm = finder ? dynamic_cast<Farm*>(finder->GetBuildingByType(BuildingType::Farm)) : nullptr;
  _forest = eng::FindObjectOfType<Forest>(true);
}

void TownHall::OnEnable() {
  SpawnerBuilding::OnEnable();
  BaseUpgradeButton::OnUpgrade->Add<&TownHall::_OnHireUpgrade>(this);
}

void TownHall::OnDisable() {
  BaseUpgradeButton::OnUpgrade->Remove<&TownHall::_OnHireUpgrade>(this);
  SpawnerBuilding::OnDisable();
}

eng::Vec3 TownHall::GetSpawnPosition() const {
  if (const eng::Transform* point = _workerWaypoint.Get()) return point->Position();
  return GetTransform().Position();
}

void TownHall::MoveVehicle() {
  _TrySpawnFromQueue();
}

bool TownHall::_CanSpawnWorker() const {
  const Farm* farm = _farm.Get();
  return farm && farm->CurrentState() == BuildingState::Unlocked && farm->GetFreeCropCreator();
}

void TownHall::_SpawnWorker(Worker& worker) {
  worker.CanMove = false;
  worker.CurrentWorkerVehicleState = WorkerVehicleState::Seed;
  // A fresh draw: not necessarily the slot the check found.
  CropCreator* slot = _farm ? _farm->GetFreeCropCreator() : nullptr;
  worker.IdleState.FreeCrop = slot;
  // GetFreeCropCreator skips assigned slots, so this keeps the next worker from being sent to the
  // same one.
  if (slot) slot->IsAssigned = true;
  // The slot is stored before this change, so the idle state already has it when entered.
  worker.ChangeState(worker.IdleState);
  eng::Transform* start = _workerWaypoint.Get();
  worker.SetDestination(start ? start->GetComponent<Waypoint>() : nullptr);
}

bool TownHall::_CanSpawnWoodCutter() const {
  Forest* forest = _forest.Get();
  // Without a harvestable tree the sawmill is not even looked up.
  if (!forest || !forest->GetHarvestableWood()) return false;
  IBuildingFinder* finder = IBuildingFinder::Current();
  const IVillageBuilding* sawmill = finder ? finder->GetBuildingByType(BuildingType::Sawmill) : nullptr;
  return sawmill && sawmill->IsUnlocked();
}

void TownHall::_SpawnWoodCutter(WoodCutterBase& woodCutter) {
  Forest* forest = _forest.Get();
  // A fresh draw: not necessarily the tree the check found.
  woodCutter.SetTargetWood(forest ? forest->GetHarvestableWood() : nullptr);
  woodCutter.ChangeState(WoodCutterStates::WoodCutting);
}

void TownHall::_TrySpawnFromQueue() {
  if (SpawnQueue.empty()) return;
  eng::Component* head = SpawnQueue.front().Get();
  if (!dynamic_cast<Vehicle*>(head)) return;
  if (auto* worker = dynamic_cast<Worker*>(head); worker && _CanSpawnWorker()) {
    SpawnQueue.pop_front();
    _SpawnWorker(*worker);
    return;
  }
  if (auto* cutter = dynamic_cast<WoodCutterBase*>(head); cutter && _CanSpawnWoodCutter()) {
    // The head leaves the queue before it is sent, so a mover is never released twice.
    SpawnQueue.pop_front();
    _SpawnWoodCutter(*cutter);
    return;
  }
  // Reached when the head's kind is blocked. With worker, worker, cutter queued and no free slot,
  // the cutter at index 2 goes and both workers stay.
  _TrySpawnAlternativeVehicle();
}

void TownHall::_TrySpawnAlternativeVehicle() {
  // A successful worker release ends the call, which keeps the limit of one mover per release.
  if (_CanSpawnWorker() && _TrySpawnFromQueueOfType<Worker>([this](Worker& w) { _SpawnWorker(w); })) return;
  if (_CanSpawnWoodCutter())
    _TrySpawnFromQueueOfType<WoodCutterBase>([this](WoodCutterBase& w) { _SpawnWoodCutter(w); });
}

template <class T, class Spawn>
bool TownHall::_TrySpawnFromQueueOfType(Spawn spawn) {
  using Entry = eng::Ref<eng::Component>;
  const int index = ::Utility::FindIndexInQueue<Entry>(
      SpawnQueue, [](const Entry& entry) { return dynamic_cast<T*>(entry.Get()) != nullptr; });
  // A negative index means that no entry of this type is waiting; the queue is then unchanged.
  if (index < 0) return false;
  const std::optional<Entry> taken = ::Utility::RemoveFromQueueAtIndex(SpawnQueue, index);
  if (!taken) return false;
  if (T* mover = dynamic_cast<T*>(taken->Get())) spawn(*mover);
  return true;
}

void TownHall::_OnHireUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type, int level) {
  // Levels 5, 10 and 15 advance the look. Level 0 needs its own test, since 0 % 5 is 0 as well.
  if (building == this && type == BuildingUpgradeType::Hire && level > 0 && level % kHiresPerLook == 0)
    UpgradeBuilding();
}

void TownHall::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  if (state != BuildingState::Unlocked) return;
  if (eng::SceneObject* part = _destroyedPart.Get()) part->SetActive(false);
  CompleteSubStepWhenCurrent([](ITycoonSubStepHolder& s) { return s.UnlockTownHallSubStep(); });
}
