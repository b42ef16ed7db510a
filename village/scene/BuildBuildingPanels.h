#pragma once
// Puts the village buildings' panels into the game scene, from
// content/village/BuildingPanels.json:
//   {"panels": [{"type": "House", "height": 660, "layered": false,
//                "buttons": [{"kind": "Earning", "giveGem": true, "gemButton": true,
//                             "reverseValue": false, "payment": "Money", "layered": false,
//                             "rewarded": false}]}, ...],
//    "inspect": [{"type": "House", "focus": [x, y, z], "zoom": 0.3}, ...],
//    "arrow": {"startScale": [x, y, z], "endScale": [x, y, z], "moveDuration": s, "scaleDuration": s,
//              "moveEase": "OutQuad", "scaleEase": "OutBack", "targetY": 18, "loopDelay": s},
//    "lockSprites": {"lock": "LockAreaClosed", "unlock": "LockAreaOpen"}}
// Under the village canvas: the panel host "BuildingPanelHost" (hidden until
// a building opens it) with the area beside the panels, which closes them,
// and one panel per building kind with its upgrade buttons and arrows; the
// build and fast-finish panels; the head-up shortcut buttons of the
// carriage, the stone yard and the house in "TycoonBuildingButtons" (with
// the five other kinds' shortcut buttons, which nothing shows). A row marked
// "rewarded" carries a watch button beside its price for the advertisement
// that grants one level (the services put the advertisement behind it). Over
// every building an upgrade arrow, and a lock sign on its lock marker. The
// building manager gets the host, the panels and the close-up entries. A
// row that cannot be read is reported and skipped; a missing file leaves
// the village without panels.
#include <filesystem>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "village/panels/BuildingTabHandler.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/upgrades/BaseUpgradeButton.h"

// An upgrade row's watch button.
struct RewardedUpgradeRow {
  BuildingType type = BuildingType::House;
  BaseUpgradeButton* upgrade = nullptr;
  eng::Button* watch = nullptr;
};

struct BuildingPanelObjects {
  BuildingTabHandler* host = nullptr;
  std::vector<RewardedUpgradeRow> rewardedRows;
};

BuildingPanelObjects BuildBuildingPanels(eng::Scene& scene, VillageObjects& village,
                                         eng::SceneObject& tycoonCanvas);
BuildingPanelObjects BuildBuildingPanels(eng::Scene& scene, VillageObjects& village,
                                         eng::SceneObject& tycoonCanvas, const std::filesystem::path& file);
std::filesystem::path BuildingPanelsFile();
