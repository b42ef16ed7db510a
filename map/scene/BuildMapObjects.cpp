#include "map/scene/BuildMapObjects.h"

#include "engine/Engine.h"
#include "engine/storage/Paths.h"

MapObjects BuildMapObjects(eng::Scene& scene, const std::filesystem::path& bordersFile) {
  auto& lands = scene.CreateObject("LandManager").AddComponent<LandManager>();
  lands.borders = LandBorders::Load(bordersFile.empty() ? eng::Engine::Current().Paths().contentDir / "map" /
                                                              "LandBorders.json"
                                                        : bordersFile);
  return MapObjects{lands};
}
