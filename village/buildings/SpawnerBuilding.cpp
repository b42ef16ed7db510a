/*
 * Answers where movers appear and whether rubble still needs a cart.
 */
#include "village/buildings/SpawnerBuilding.h"

#include "village/buildings/CollectionStateHandler.h"

eng::Vec3 SpawnerBuilding::GetSpawnPosition() const {
  if (const eng::Transform* point = _spawnPoint.Get()) return point->Position();
  return GetTransform().Position();
}

bool SpawnerBuilding::IsCollectable() const {
  const CollectionStateHandler* rubble = collectionStateHandler.Get();
  // TotalStone 3 with 2 carts coming gives true, with 3 false.
  return CurrentState() == BuildingState::Collection && rubble && rubble->TotalStone - _onTheWayWorker > 0;
}
