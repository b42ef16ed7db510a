#pragma once
// The village's event bubbles: the timer "BuildingEventRaiser" at the scene's
// root, picking through the building finder, and under each building that
// has cards (the card list "BuildingEventHandler.<building object's name>" of
// the card content) an object "EventBubbleHandler" holding them with its
// bubble, the button "<building>EventBubble" on the village view's canvas,
// built hidden.
#include <vector>

#include "court/bubbles/BuildingEventHandler.h"
#include "court/bubbles/BuildingEventRaiser.h"
#include "court/cards/CardLibrary.h"
#include "engine/scene/Scene.h"
#include "village/scene/BuildVillageObjects.h"

struct BuildingEventObjects {
  BuildingEventRaiser& raiser;
  std::vector<BuildingEventHandler*> handlers;  // in building order
};

BuildingEventObjects BuildBuildingEvents(eng::Scene& scene, VillageObjects& village,
                                         eng::SceneObject& villageCanvas, const CardLibrary& cards);
