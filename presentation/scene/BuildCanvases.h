#pragma once
// The top-level canvases of the game scene and the UIManager that shows
// those of the current game state. Each canvas is a root object named as the
// manager's field: "MainMenuCanvas", "GamePlayCanvas", "TycoonCanvas" (with
// the empty "TycoonBuildingButtons" and "TycoonSlider" groups),
// "MissionCanvas", "StageCompleteCanvas", "StageFailCanvas", "MapViewCanvas",
// "AdministrativeViewCanvas", "ActionCanvas" (the decision card pop-ups) and
// "RollDiceCanvas". The views' own panels are built into them by the
// builders of their parts of the game (find a canvas through CanvasObjects
// or by name). The stage canvases hold their panels: the level-complete
// title and its next button, the level-fail title, level label and retry
// button, with their controllers. Every canvas but the main menu's and the
// decision card canvas is built hidden, as MAIN_MENU shows them (the state of
// every scene start, entered before the UIManager listens); a component put
// on a hidden canvas is created when its canvas is first shown.
#include <map>
#include <string>
#include <string_view>

#include "core/scene/BuildCoreObjects.h"
#include "core/state/StageCompleteController.h"
#include "core/state/StageFailController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"
#include "presentation/scene/BuildHud.h"
#include "presentation/ui/UIManager.h"

struct CanvasObjects {
  UIManager& ui;
  eng::SceneObject& mainMenu;
  eng::SceneObject& gamePlay;
  eng::SceneObject& tycoon;
  eng::SceneObject& mission;
  eng::SceneObject& stageComplete;
  eng::SceneObject& stageFail;
  eng::SceneObject& mapView;
  eng::SceneObject& administrativeView;
  eng::SceneObject& action;
  eng::SceneObject& rollDice;
  StageCompleteController& stageCompleteController;
  StageFailController& stageFailController;
  eng::Button& nextButton;
  eng::Button& retryButton;

  // The canvas of that name; null for any other name.
  eng::SceneObject* Find(std::string_view name) const;
};

// Object "UIManager" at the scene's root, then the canvases (state canvases at
// sorting order 0, the mission canvas at 1, the decision card canvas at 5).
// The settings buttons are the HUD's; the texts are the interface texts by key.
CanvasObjects BuildCanvases(eng::Scene& scene, HudObjects& hud,
                            const std::map<std::string, eng::AssetRef<TextSO>>& texts);
