#pragma once
// The camera's close-up of a building kind: the rig moves to the building's
// horizontal position plus the offset's x and z, at its own height plus the
// offset's y, and zooms to ZoomIndex.
#include "core/neighbours/BuildingType.h"
#include "engine/math/Vec3.h"

struct BuildingInspectData {
  BuildingType Type = BuildingType::House;
  eng::Vec3 FocusVector;
  float ZoomIndex = 0.5f;
};
