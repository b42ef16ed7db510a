#pragma once
// Puts the presentation managers into a game scene built by BuildCoreObjects:
// pop-up arbitration, the population pop-up timer, sound, haptics, the
// language components and shared words, the camera rig with touch input
// (BuildCameraRig) and the target camera's follow preset, whose values a new
// game stores (set on the save controller here), the head-up display
// (BuildHud), the canvases per game state (BuildCanvases), the rate and info
// labels on them (BuildInfoLabels) and the flying currency on the HUD's
// canvas (BuildCurrencyFlight).
//
//   CoreObjects core = BuildCoreObjects(scene);
//   PresentationObjects view = BuildPresentationObjects(scene, core);
#include <memory>

#include "core/scene/BuildCoreObjects.h"
#include "engine/scene/Scene.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/VibrationController.h"
#include "presentation/camera/SimpleFollow.h"
#include "presentation/localization/InitialLanguage.h"
#include "presentation/localization/LocalizationManager.h"
#include "presentation/localization/TextManager.h"
#include "presentation/popup/PopUpManager.h"
#include "presentation/popup/PopulationPopUpManager.h"
#include "presentation/scene/BuildCameraRig.h"
#include "presentation/scene/BuildCanvases.h"
#include "presentation/scene/BuildCurrencyFlight.h"
#include "presentation/scene/BuildDeviceQuality.h"
#include "presentation/scene/BuildEffects.h"
#include "presentation/scene/BuildHud.h"
#include "presentation/scene/BuildInfoLabels.h"
#include "presentation/scene/BuildLevelEnvironment.h"
#include "presentation/scene/BuildLevelManager.h"
#include "presentation/scene/BuildMissionListTab.h"
#include "presentation/scene/BuildNotificationDots.h"
#include "presentation/scene/BuildSceneLight.h"
#include "presentation/scene/BuildScreenHelpers.h"
#include "presentation/scene/BuildSettingsPanel.h"
#include "presentation/scene/BuildTargetCamera.h"
#include "presentation/scene/BuildToast.h"
#include "presentation/scene/BuildViewBar.h"

struct PresentationObjects {
  PopUpManager& popUps;
  PopulationPopUpManager& populationPopUp;
  Vorlund::Audio::AudioManager& audio;
  VibrationController& vibration;
  LocalizationManager& localization;
  InitialLanguage& initialLanguage;
  TextManager& texts;
  CameraParentController& cameraRig;
  CameraFollow& followCamera;
  std::shared_ptr<SimpleFollow> targetCameraState;
  HudObjects hud;
  CanvasObjects canvases;
  CameraRigObjects camera;
  SeeThroughObjects seeThrough;  // the decision card's group and its see-through control
  MissionTabOpenPositionHandler& missionTab;
  SmoothCamera& targetCamera;
  SceneLightObjects light;
  DeviceQualityObjects quality;
  Marrowby::Toast& toast;
  LevelEnvironmentObjects level;
  ViewBarObjects viewBar;
  UITabOpenerEffect& missionListTab;
  LevelManager& levels;
  InfoLabelObjects labels;
  CurrencyFlightObjects currency;
  NotificationObjects dots;  // the view bar's dots and their timers
  EffectsObjects effects;    // the object pools and the screen effects
  SettingsPanelObjects settings;
};

// Objects at the scene's root: "PopUpManager", "PopulationPopUpManager",
// "AudioManager" (with the game's sound list), "VibrationController", "LocalizationManager" (with the
// initial language), "TextManager", the camera objects of BuildCameraRig
// and the target camera (BuildTargetCamera), the HUD's "ResourceCanvas",
// "UIManager" and the canvases (the decision card's see-through control and
// the mission tab built into theirs), the main light (BuildSceneLight), the
// device quality (BuildDeviceQuality), the toast message (BuildToast) and the
// first level's environment (BuildLevelEnvironment), the view bar
// (BuildViewBar) with its notification dots (BuildNotificationDots), the
// mission list's tab on the mission canvas, the level manager
// (BuildLevelManager), the pooled screen effects (BuildEffects) and the
// settings panel (BuildSettingsPanel). The interface
// texts are registered in the resources first.
PresentationObjects BuildPresentationObjects(eng::Scene& scene, CoreObjects& core);
