#pragma once
// The screen helpers of the game scene's interface, each built into the
// canvas that holds it:
// - BuildSafeAreaPanel: a panel "SafeArea" stretched over its canvas and
//   fitted to the device's safe area; the canvas's panels go inside it.
// - BuildSeeThroughControl: on the decision card canvas, the group
//   "DecisionCard" that holds the decision card and, beside it (outside the
//   group, so it stays visible), the see-through control "SeeThroughButton".
// - BuildMissionTab: on the mission canvas, the mission tab "MissionTab",
//   which moves down clear of the dice board's controls in ROLL_DICE.
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "presentation/screen/InvisibilityImageHandler.h"
#include "presentation/screen/MissionTabOpenPositionHandler.h"
#include "presentation/screen/SafeAreaFitter.h"

struct SeeThroughObjects {
  eng::CanvasGroup& card;  // the decision card's group: its panels go in here
  InvisibilityImageHandler& control;
};

SafeAreaFitter& BuildSafeAreaPanel(eng::Scene& scene, eng::SceneObject& canvas);
SeeThroughObjects BuildSeeThroughControl(eng::Scene& scene, eng::SceneObject& actionCanvas);
MissionTabOpenPositionHandler& BuildMissionTab(eng::Scene& scene, eng::SceneObject& missionCanvas);
