/*
 * Gives the scene one container of land economy curves, loaded once from a JSON file, and hooks it
 * to the data manager so that later pages of table rows update it.
 */
#include "map/scene/BuildLandEconomies.h"

#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/storage/Paths.h"
#include "map/economy/LandEconomyAssets.h"

LandsEconomyContainer& BuildLandEconomies(eng::Scene& scene, DataManager& data,
                                          const std::filesystem::path& economiesFile) {
  auto& container = scene.CreateObject("LandsEconomyContainer").AddComponent<LandsEconomyContainer>();
  container.allEconomies = LandEconomyAssets::Load(
      economiesFile.empty() ? eng::Engine::Current().Paths().contentDir / "map" / "LandEconomies.json"
                            : economiesFile);
  // Both hooks go through this ref and test it on every call, so a page that arrives once the
  // container is gone changes nothing.
  eng::Ref<LandsEconomyContainer> ref(&container);
  data.updateLandEconomy = [ref](const Page<MapLandData>& rows) {
    if (LandsEconomyContainer* c = ref.Get()) c->UpdateEconomy(rows);
  };
  data.updateLootEconomy = [ref](const Page<ContainerStringData>& rows) {
    if (LandsEconomyContainer* c = ref.Get()) c->UpdateLootEconomy(rows);
  };
  return container;
}
