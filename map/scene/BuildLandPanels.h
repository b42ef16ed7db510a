#pragma once
// Puts the map's land panels into a game scene: the selected-land panel
// ("LandCanvas", hidden until a tap on a rival or free land opens it) with
// its attack controller, diplomacy and landlord sections and attack
// tutorial; the own-land panel ("MainCastleCanvas", the castle page's frame)
// with its tutorial card; the conquest reward pop-up ("LandTakenCanvas")
// with its rewarded and claim buttons; the land-taken confetti (the
// screen's confetti); and the layout switch. Sizes and backgrounds come from LandPanels.json in the map
// folder. The resource bar and the state controller are found in the scene;
// leaving the map view shuts both panels.
#include <filesystem>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "map/attack/LandAttackController.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/panel/LandCanvasHandler.h"
#include "map/panel/LandPanelHandler.h"
#include "map/panel/LandTakenButtonHandler.h"

struct LandPanelObjects {
  LandCanvasHandler& canvas;
  LandPanelHandler& castle;
  LandAttackController& attack;
  LandTakenRewardHandler& landTaken;
  // The two rewarded buttons of the selected-land panel.
  eng::Button& freeLandBuyButton;
  eng::Button& increaseChanceButton;
  // The conquest pop-up's rewarded button and its claim button.
  eng::Button& landRewardButton;
  LandTakenButtonHandler& landTakenClaim;
  // The own-land panel's frame, which holds the castle page.
  eng::SceneObject& castleFrame;
};

LandPanelObjects BuildLandPanels(eng::Scene& scene, const std::filesystem::path& layoutFile);
