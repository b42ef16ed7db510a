/*
 * Reads a road node's position and name from its scene object on each call.
 */
#include "village/roads/Waypoint.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

eng::Vec3 Waypoint::Position() const {
  return GetTransform().Position();
}

const std::string& Waypoint::Name() const {
  return Owner().Name();
}
