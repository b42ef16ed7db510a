#include "map/scene/BuildMapObjects.h"

#include "engine/Engine.h"
#include "engine/storage/Paths.h"

MapObjects BuildMapObjects(eng::Scene& scene, const std::filesystem::path& mapDir) {
  auto& lands = scene.CreateObject("LandManager").AddComponent<LandManager>();
  LandMapObjects map =
      BuildLandMap(scene, lands, mapDir.empty() ? eng::Engine::Current().Paths().contentDir / "map" : mapDir);
  return MapObjects{lands, map};
}
