#pragma once
// The parts of the village's building panels that choose what the upgrade
// buttons act on, and the build and fast-finish panels, for
// BuildBuildingPanels (content/village/BuildingPanels.json):
//   a layered panel's row  {"layers": [{"icon": "VehicleHandCart", "rewarded": "HireCart_HandCart"}, ...]}
//   the stone cutting's    {"tabs": {"building": {"index": -1},
//                                    "car": {"index": 0, "rewarded": "HireCart_StoneCart"}}}
// with each button of the stone cutting naming its tab ("tab": "building" or "car").
// A layer row holds one button per layer (its icon and its capacity label),
// the selection marker, the lock overlay and one rewarded hire object per
// layer; the tabs get their two tab buttons and the car tab its rewarded
// hire object. Each rewarded object is a button that the services give its
// advertisement (a HireCartSlot).
#include <string>
#include <vector>

#include "core/neighbours/BuildingType.h"
#include "engine/scene/SceneObject.h"
#include "engine/serial/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "presentation/scene/UiBuilder.h"

class BuildingManager;
class LayeredSelection;
class StoneCutTabHandler;
class UpgradeHireWorker;

// A rewarded hire button of a layer row or of the car tab, by its placement.
struct HireCartSlot {
  eng::Button* button = nullptr;
  UpgradeHireWorker* hire = nullptr;
  std::string placement;
};

// The tab of the stone cutting's panel that holds the buttons naming it:
// "building" or "car"; a box below the tab buttons.
// Where a panel's upgrade rows stand: the first row's middle this far below
// the panel's (or tab's) top, one row every `pitch`, `count` rows.
struct PanelRows {
  float top = 150;
  float pitch = 160;
  int count = 0;
};

eng::SceneObject& BuildPanelTab(UiBuilder& ui, eng::SceneObject& panel, BuildingType type,
                                const std::string& tab, float panelHeight);

LayeredSelection& BuildLayerRow(UiBuilder& ui, eng::SceneObject& panel, BuildingType type,
                                eng::TextLabel& title, const nlohmann::json& row, const PanelRows& rows,
                                std::vector<HireCartSlot>& hireCarts);

StoneCutTabHandler& BuildStoneCutTabs(UiBuilder& ui, eng::SceneObject& panel, eng::SceneObject* buildingTab,
                                      eng::SceneObject* carTab, const nlohmann::json& row,
                                      const PanelRows& rows, std::vector<HireCartSlot>& hireCarts);

// The build and fast-finish panels under the village canvas, hidden, handed to the manager.
void BuildBuildAndFastFinishPanels(UiBuilder& ui, eng::SceneObject& tycoonCanvas, BuildingManager& manager);
