/*
 * Builds the whole map in a scene, one part after another, and returns the parts together. All of
 * the layout and data files are taken from a single folder.
 */
#include "map/scene/BuildMapObjects.h"

#include "engine/Engine.h"
#include "engine/storage/Paths.h"
#include "map/scene/BuildLandEconomies.h"
#include "map/scene/BuildLandPanels.h"
#include "map/scene/BuildLandTypeView.h"
#include "map/scene/BuildLootLeaderboard.h"
#include "map/scene/BuildMapHud.h"
#include "map/scene/BuildMapOffers.h"

MapObjects BuildMapObjects(eng::Scene& scene, DataManager& data, const std::filesystem::path& mapDir) {
  auto& lands = scene.CreateObject("LandManager").AddComponent<LandManager>();
  // An empty mapDir means the "map" folder inside the engine's content directory; any other value
  // is used as it is.
  const std::filesystem::path dir =
      mapDir.empty() ? eng::Engine::Current().Paths().contentDir / "map" : mapDir;
  LandMapObjects map = BuildLandMap(scene, lands, dir);
  LandsEconomyContainer& economies = BuildLandEconomies(scene, data, dir / "LandEconomies.json");
  LandPanelObjects panels = BuildLandPanels(scene, dir / "LandPanels.json");
  // This returns a new struct with landType and loot null, so both must be filled in after it.
  MapHudObjects hud = BuildMapHud(scene);
  hud.landType = BuildLandTypeView(scene, dir / "LandTypeStates.json");
  MapOfferManager& offers = BuildMapOffers(scene, dir / "MapOffers.json");
  hud.loot = BuildLootLeaderboard(scene, dir / "LootLeaderboard.json");
  return MapObjects{lands, map, economies, panels, hud, offers};
}
