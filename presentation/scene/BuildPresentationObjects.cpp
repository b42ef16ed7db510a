/*
 * Assembles the presentation side of the game scene by calling the individual builders in
 * dependency order and collecting their results. The interface texts come first, since several
 * builders localize from them. The HUD and the canvases follow, because later steps place objects
 * on them or bind to their buttons. Results pass from builder to builder as local variables, and
 * the returned struct gives callers access to the same scene components.
 */
#include "presentation/scene/BuildPresentationObjects.h"

#include "engine/Engine.h"
#include "presentation/scene/BuildPopulationPopUp.h"
#include "presentation/scene/GameSounds.h"
#include "presentation/scene/InterfaceTexts.h"

PresentationObjects BuildPresentationObjects(eng::Scene& scene, CoreObjects& core) {
  const auto interfaceTexts = InterfaceTexts::Register(eng::Engine::Current().Resources());
  auto& popUps = scene.CreateObject("PopUpManager").AddComponent<PopUpManager>();
  auto& populationPopUp = scene.CreateObject("PopulationPopUpManager").AddComponent<PopulationPopUpManager>();
  // Needs both managers, since it hands its panel to the one and registers it with the other.
  BuildPopulationPopUp(scene, populationPopUp, popUps, interfaceTexts);
  auto& audio = scene.CreateObject("AudioManager").AddComponent<Vorlund::Audio::AudioManager>();
  audio.sounds = GameSounds::List();
  auto& vibration = scene.CreateObject("VibrationController").AddComponent<VibrationController>();

  // The stored language is applied to the loaded card assets in the creation
  // step; the start step picks the device's language on a first launch.
  auto& localizationObject = scene.CreateObject("LocalizationManager");
  auto& localization = localizationObject.AddComponent<LocalizationManager>();
  auto& initialLanguage = localizationObject.AddComponent<InitialLanguage>();
  auto& texts = scene.CreateObject("TextManager").AddComponent<TextManager>();

  // Must precede the canvases, info labels, currency flight, level manager, effects and settings
  // panel, which all take the HUD.
  HudObjects hud = BuildHud(scene, core);
  CanvasObjects canvases = BuildCanvases(scene, hud, interfaceTexts);
  SeeThroughObjects seeThrough = BuildSeeThroughControl(scene, canvases.action);
  MissionTabOpenPositionHandler& missionTab = BuildMissionTab(scene, canvases.mission);
  InfoLabelObjects labels = BuildInfoLabels(scene, core, hud, canvases, interfaceTexts);
  CurrencyFlightObjects currency = BuildCurrencyFlight(scene, hud);

  CameraRigObjects camera = BuildCameraRig(scene, core, canvases);
  // One state object is shared by the save controller and the target camera, and it is also
  // returned. Creating a second one for either would leave them working on different states.
  auto targetCameraState = std::make_shared<SimpleFollow>("TargetCameraRunningState");
  core.save.controller.TargetCameraRunningState = targetCameraState;
  SmoothCamera& targetCamera = BuildTargetCamera(scene, camera, targetCameraState);

  SceneLightObjects light = BuildSceneLight(scene);
  // Takes the light just built, so the scene light has to come first.
  DeviceQualityObjects quality = BuildDeviceQuality(scene, light.light);
  Marrowby::Toast& toast = BuildToast(scene);
  LevelEnvironmentObjects level = BuildLevelEnvironment(scene);
  ViewBarObjects viewBar = BuildViewBar(scene, interfaceTexts);
  // The currency animator is built before the view bar, so its dice target can only be set here.
  // Without a dice button the step is skipped, and the cast gives null if the button's transform
  // is not a RectTransform.
  if (SelectionAreaSingleItem* dice = viewBar.controller.diceStateButton.Get())
    SetDiceTargets(currency.animator, dynamic_cast<eng::RectTransform*>(&dice->GetTransform()));
  LevelManager& levels = BuildLevelManager(scene, hud);
  UITabOpenerEffect& missionListTab = BuildMissionListTab(scene, canvases.mission, interfaceTexts);
  // Runs after the view bar because it reads the bar's buttons and places the rival's badge on the
  // bar's canvas.
  NotificationObjects dots = BuildNotificationDots(scene, core, canvases, viewBar);
  EffectsObjects effects = BuildEffects(scene, hud, canvases, interfaceTexts);
  // Comes after the audio manager, the vibration controller and the HUD, whose settings button
  // opens the panel.
  SettingsPanelObjects settings =
      BuildSettingsPanel(scene, hud.settingsButtonClick, interfaceTexts, audio, vibration);

  // The values are matched to the struct's members by position, so a new member needs its value at
  // the same place in this list.
  return PresentationObjects{popUps,
                             populationPopUp,
                             audio,
                             vibration,
                             localization,
                             initialLanguage,
                             texts,
                             camera.cameraRig,
                             camera.followCamera,
                             targetCameraState,
                             hud,
                             canvases,
                             camera,
                             seeThrough,
                             missionTab,
                             targetCamera,
                             light,
                             quality,
                             toast,
                             level,
                             viewBar,
                             missionListTab,
                             levels,
                             labels,
                             currency,
                             dots,
                             effects,
                             settings};
}
