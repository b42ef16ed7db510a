#include "map/scene/BuildMapObjects.h"

#include "engine/Engine.h"
#include "engine/storage/Paths.h"
#include "map/scene/BuildLandEconomies.h"

MapObjects BuildMapObjects(eng::Scene& scene, DataManager& data, const std::filesystem::path& bordersFile) {
  auto& lands = scene.CreateObject("LandManager").AddComponent<LandManager>();
  lands.borders = LandBorders::Load(bordersFile.empty() ? eng::Engine::Current().Paths().contentDir / "map" /
                                                              "LandBorders.json"
                                                        : bordersFile);
  LandsEconomyContainer& economies = BuildLandEconomies(scene, data);
  return MapObjects{lands, economies};
}
