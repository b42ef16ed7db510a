#pragma once
// A building movers leave from: hired movers appear at its spawn point, it
// has its node in the road graph, and it counts the rubble carts already on
// their way to it.
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "village/buildings/ISpawnable.h"
#include "village/buildings/UpgradeableBuilding.h"

class SpawnerBuilding : public UpgradeableBuilding, public ISpawnable {
 public:
  eng::Ref<eng::Transform> _spawnPoint;
  eng::Ref<eng::Component> _wayPoint;
  int _onTheWayWorker = 0;

  int OnTheWayWorker() const override { return _onTheWayWorker; }
  void SetOnTheWayWorker(int count) override { _onTheWayWorker = count; }
  // The spawn point's world position; the building's own without one.
  eng::Vec3 GetSpawnPosition() const override;
  eng::Component* GetWaypoint() const override { return _wayPoint.Get(); }
  bool IsCollectable() const override;
};
