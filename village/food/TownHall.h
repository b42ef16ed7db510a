#pragma once
// The town hall: it hires the farm workers and the wood cutters, who wait in
// its spawn queue at its worker point, and releases one of them on each
// vehicle release. A farm worker goes when the farm is Unlocked and has a
// free crop slot, a wood cutter when the forest has a tree ready and the
// sawmill is Unlocked; a head that cannot go never holds back a mover of the
// other kind behind it. Its look advances at every fifth hire.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "village/buildings/SpawnerBuilding.h"

class Farm;
class Forest;
class Worker;
class WoodCutterBase;

class TownHall : public SpawnerBuilding {
 public:
  eng::Ref<eng::Transform> _workerWaypoint;
  eng::Ref<eng::Transform> _woodCutterExitWaypoint;
  eng::Ref<eng::Transform> _woodCutterEntranceWaypoint;
  eng::Ref<Farm> _farm;
  eng::Ref<eng::SceneObject> _destroyedPart;
  eng::Ref<Forest> _forest;

  TownHall() { buildingType = BuildingType::TownHall; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void MoveVehicle() override;
  // The worker point's position; the building's own without one.
  eng::Vec3 GetSpawnPosition() const override;

  eng::Transform* GetWorkerWaypoint() const { return _workerWaypoint.Get(); }
  eng::Transform* GetWoodCutterExitWaypoint() const { return _woodCutterExitWaypoint.Get(); }
  eng::Transform* GetWoodCutterEntranceWaypoint() const { return _woodCutterEntranceWaypoint.Get(); }

  bool _CanSpawnWorker() const;
  void _SpawnWorker(Worker& worker);
  bool _CanSpawnWoodCutter() const;
  void _SpawnWoodCutter(WoodCutterBase& woodCutter);
  void _TrySpawnFromQueue();
  void _TrySpawnAlternativeVehicle();
  // Takes the first mover of that type anywhere in the queue and sends it;
  // false when there is none.
  template <class T, class Spawn>
  bool _TrySpawnFromQueueOfType(Spawn spawn);
  void _OnHireUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type, int level);

 protected:
  void OnStateChanged(BuildingState state) override;
};
