#pragma once
// Puts the village's keeper into a game scene: "TycoonManager", which builds
// the village from its template (BuildVillageObjects) once, when it is
// created; the area "TycoonArea" that holds the village and its roads (the
// game scene hands it the ambient life too) and moves them into place for the
// village view (the village keeps its laid-out world position there) and far
// below for every other view; the looks, drop
// and capacity labels of the buildings (BuildBuildingLooks); and on the
// village view's canvas the low-money hint "TreeBackInfo", the village info
// panel behind the button "VillageInfoButton", the prestige pop-up with its
// icon and the technology panel "TechnologyPanel" behind the button
// "TechnologyButton" (its cards from content/village/Technology.json).
#include <vector>

#include "engine/scene/Scene.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/scene/TechnologyTemplate.h"
#include "village/technology/TechnologyHandler.h"
#include "village/technology/TechnologyTreeSelection.h"
#include "village/technology/TechnologyUpgrade.h"
#include "village/tycoon/PrestigeManager.h"
#include "village/tycoon/TycoonAreaController.h"
#include "village/tycoon/TycoonLockInfo.h"
#include "village/tycoon/TycoonManager.h"

struct TycoonObjects {
  TycoonManager& manager;
  TycoonAreaController& area;
  VillageObjects& village;
  TycoonLockInfo& treeBackInfo;
  TycoonLockInfo& villageInfo;
  PrestigeManager& prestige;
  TechnologyHandler& technology;
  TechnologyTreeSelection& tabs;
  std::vector<TechnologyUpgrade*> cards;  // tab by tab, in content order
};

// The shipped village, looks and cards.
TycoonObjects BuildTycoon(eng::Scene& scene, eng::SceneObject& villageCanvas);
TycoonObjects BuildTycoon(eng::Scene& scene, eng::SceneObject& villageCanvas,
                          TycoonManager::VillageBuilder village, const TechnologyTemplate& technology);
