#pragma once
// The head-up display of the game scene: the canvas "ResourceCanvas" (behind
// the state canvases, sorting order -1) with the layout handler and, inside
// its safe-area panel "SafeArea" (BuildSafeAreaPanel), two layouts, "ResourcePanel" (the kingdom's money,
// population, happiness bar and face, coupons, spins, the gem counter and the boost badges) and
// "ResourcePanelTycoon" (the same counters and the village goods: food, cut
// and broken stone, soldiers, the water panel and the stone and watermill
// buttons). The village layout is built hidden, so its goods panel starts
// when it is first shown. The settings buttons sit in the same panel.
#include "core/scene/BuildCoreObjects.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "presentation/hud/ResourcePanelHandler.h"
#include "presentation/hud/ResourcePanelTycoonUI.h"
#include "presentation/hud/ResourcePanelUI.h"

struct HudObjects {
  eng::SceneObject& canvas;
  ResourcePanelHandler& handler;
  // The kingdom counters of the main and of the village layout.
  ResourcePanelUI& main;
  ResourcePanelUI& village;
  ResourcePanelTycoonUI& goods;
  eng::Button& stoneButton;
  eng::Button& watermillButton;
  eng::RectTransform& settingsButton;
  eng::RectTransform& cheatSettingsButton;
  // The settings button's tap (it opens the settings panel).
  eng::Button& settingsButtonClick;
};

// Binds the layout handler's OnStateChangeTycoon to the village-view event of the state controller.
HudObjects BuildHud(eng::Scene& scene, CoreObjects& core);
