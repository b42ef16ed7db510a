#pragma once
// Puts the world map into a game scene: the object "LandManager", which
// makes the map from its template when the scene starts, the tiles' colours
// and panels (BuildLandMap), read from the map folder (empty:
// <contentDir>/map), the lands' castle curves, which the content tables
// fill at start, the land panels a tap opens (BuildLandPanels), the map
// view's widgets (BuildMapHud), the land type view (BuildLandTypeView, from
// LandTypeStates.json) and the timed offers (BuildMapOffers, from MapOffers.json).
#include <filesystem>

#include "core/data/DataManager.h"
#include "engine/scene/Scene.h"
#include "map/economy/LandsEconomyContainer.h"
#include "map/lands/LandManager.h"
#include "map/offers/MapOfferManager.h"
#include "map/scene/BuildLandMap.h"
#include "map/scene/BuildLandPanels.h"
#include "map/scene/BuildMapHud.h"

struct MapObjects {
  LandManager& lands;
  LandMapObjects map;
  LandsEconomyContainer& economies;
  LandPanelObjects panels;
  MapHudObjects hud;
  MapOfferManager& offers;
};

MapObjects BuildMapObjects(eng::Scene& scene, DataManager& data, const std::filesystem::path& mapDir = {});
