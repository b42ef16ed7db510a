#pragma once
// The village's road waypoints as lists: the roads' waypoints under
// MapParent, and the stone-cutting yard's under StoneCuttingParent (both set
// in the scene). The lists are collected once, in the creation step; that step
// does not register the manager, which the single-instance lookup then finds
// in the scene on first use.
#include <optional>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/roads/Waypoint.h"

class WaypointManager : public Singleton<WaypointManager> {
 public:
  eng::Ref<eng::SceneObject> MapParent;
  eng::Ref<eng::SceneObject> StoneCuttingParent;
  // The waypoints on the active objects of each parent's branch, the parent
  // first, then its children depth first; unset while its parent is unset.
  std::optional<std::vector<eng::Ref<Waypoint>>> MapArray;
  std::optional<std::vector<eng::Ref<Waypoint>>> StoneCuttingArray;

  void OnCreate() override;

  // A road waypoint drawn uniformly from MapArray; none, with an error, when
  // MapArray is unset or empty.
  Waypoint* GetRandomMapWaypoint();
};
