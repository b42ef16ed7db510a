#pragma once
// A building movers leave from: how many rubble carts are on their way to it,
// where its movers appear, its node in the road graph and whether a rubble
// cart should come for its rubble.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class ISpawnable {
 public:
  virtual ~ISpawnable() = default;
  virtual int OnTheWayWorker() const = 0;
  virtual void SetOnTheWayWorker(int count) = 0;
  virtual eng::Vec3 GetSpawnPosition() const = 0;
  virtual eng::Component* GetWaypoint() const = 0;
  // In the Collection state with more rubble left than carts on their way.
  virtual bool IsCollectable() const = 0;
};
