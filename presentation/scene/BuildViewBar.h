#pragma once
// The view bar at the bottom of the screen: canvas "StateSelectionCanvas"
// (above the state canvases) with the panel "StateSelectionPanel" holding the
// five view buttons "MapViewButton", "AdministrativeViewButton",
// "TreeViewButton", "TycoonViewButton" and "DiceViewButton" (each with its
// icon, lock symbol, threshold text and notification dot) and the bobbing
// arrow "StateSelectionArrow" (hidden until a tutorial shows it). The
// switch button between the family tree and the map is the teaser card's.
#include <map>
#include <string>

#include "engine/res/Asset.h"
#include "engine/scene/Scene.h"
#include "presentation/localization/TextSO.h"
#include "presentation/viewbar/SelectionAreaController.h"
#include "presentation/viewbar/StateSelectionActivationHandler.h"
#include "presentation/viewbar/StateSelectionUIHandler.h"

struct ViewBarObjects {
  SelectionAreaController& controller;
  StateSelectionActivationHandler& activation;
  StateSelectionUIHandler& arrow;
};

ViewBarObjects BuildViewBar(eng::Scene& scene, const std::map<std::string, eng::AssetRef<TextSO>>& texts);
