#include "map/scene/BuildMapObjects.h"

MapObjects BuildMapObjects(eng::Scene& scene) {
  auto& lands = scene.CreateObject("LandManager").AddComponent<LandManager>();
  return MapObjects{lands};
}
