#pragma once
// One node of the village's road graph, at the world position of its scene
// object. The roads are directed: a road from this node to another exists only
// when the other is in connectedWaypoints; a two-way road is an entry in each
// of its two nodes. The object's name is used only in messages.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class Waypoint : public eng::Component {
 public:
  // The outgoing roads, in the order the village lays them out.
  std::vector<eng::Ref<Waypoint>> connectedWaypoints;

  // The list itself, not a copy.
  std::vector<eng::Ref<Waypoint>>& GetConnectedWaypoints() { return connectedWaypoints; }
  const std::vector<eng::Ref<Waypoint>>& GetConnectedWaypoints() const { return connectedWaypoints; }

  eng::Vec3 Position() const;
  const std::string& Name() const;
};
