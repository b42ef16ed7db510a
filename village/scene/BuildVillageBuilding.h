#pragma once
// One building of the village template under the village object: the
// building's object (named as the template names it) with the component of
// its kind, and its five state objects "<name>Locked", "<name>Unlocked",
// "<name>Countdown", "<name>Collection" and "<name>Build", each with a box
// collider of the building's size and its state's handler. Over the Locked
// object floats the lock marker (a button showing the building's name, its
// unlock button), over the Collection object the rubble bar with its count
// and the rubble heap "Rubble", over the Build object the build button
// showing the cut-stone price, over the Countdown object the fast-finish
// button showing the time left and its fill; the pointing hand "<name>Hand"
// starts hidden, and hired movers appear at "<name>SpawnPoint" in front of it.
// Each marker is a world canvas returned in `canvases`.
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/scene/VillageTemplate.h"

UpgradeableBuilding& BuildVillageBuilding(eng::Scene& scene, eng::SceneObject& village,
                                          const BuildingTemplate& b, std::vector<eng::Canvas*>& canvases);
