#pragma once
// Puts the castle page into the own-land panel's frame: the page controller
// (MainCastleUI, with the landlord slot), the five building widgets (Town
// Hall, Barracks, Mine, Fortress, Farm) with their pay buttons, rewarded
// groups, fill bars, icons and level tiers, the detail view, the
// information button and panel, the totals box and the castle tutorial.
#include <filesystem>

#include "engine/scene/Scene.h"
#include "map/castle/BuildingPanels.h"
#include "map/castle/MainCastleTutorial.h"
#include "map/castle/MainCastleUI.h"
#include "map/castle/iPanelUI.h"
#include "map/scene/BuildLandOwner.h"
#include "map/scene/BuildLandPanels.h"

struct CastlePageObjects {
  MainCastleUI& page;
  MainCastle::TownHallPanel& townHall;
  MainCastle::BarracksPanel& barracks;
  MainCastle::MinePanel& mine;
  MainCastle::FortressPanel& fortress;
  MainCastle::FarmPanel& farm;
  iPanelUI& info;
  MainCastleTutorial& tutorial;
};

// The widgets' designer data from CastleBuildings.json (empty: <contentDir>/map).
CastlePageObjects BuildCastlePage(eng::Scene& scene, const LandPanelObjects& panels,
                                  LandOwnerObjects& landOwner, const std::filesystem::path& layoutFile = {});
