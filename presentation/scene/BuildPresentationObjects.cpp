#include "presentation/scene/BuildPresentationObjects.h"

#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "presentation/scene/GameSounds.h"
#include "presentation/scene/InterfaceTexts.h"

PresentationObjects BuildPresentationObjects(eng::Scene& scene, CoreObjects& core) {
  auto& popUps = scene.CreateObject("PopUpManager").AddComponent<PopUpManager>();
  auto& populationPopUp = scene.CreateObject("PopulationPopUpManager").AddComponent<PopulationPopUpManager>();
  auto& audio = scene.CreateObject("AudioManager").AddComponent<Vorlund::Audio::AudioManager>();
  audio.sounds = GameSounds::List();
  auto& vibration = scene.CreateObject("VibrationController").AddComponent<VibrationController>();

  // The stored language is applied to the loaded card assets in the creation
  // step; the start step picks the device's language on a first launch.
  auto& localizationObject = scene.CreateObject("LocalizationManager");
  auto& localization = localizationObject.AddComponent<LocalizationManager>();
  auto& initialLanguage = localizationObject.AddComponent<InitialLanguage>();
  auto& texts = scene.CreateObject("TextManager").AddComponent<TextManager>();

  auto& rigObject = scene.CreateObject("CameraRig");
  auto& cameraRig = rigObject.AddComponent<CameraParentController>();
  auto& followCamera =
      scene.CreateObject("FollowCamera", &rigObject.GetTransform()).AddComponent<CameraFollow>();
  auto targetCameraState = std::make_shared<SimpleFollow>("TargetCameraRunningState");

  SaveLoadController& save = core.save.controller;
  save.FreeCameraParentController = eng::Ref<eng::Component>(&cameraRig);
  save.FreeCameraCameraFollow = eng::Ref<eng::Component>(&followCamera);
  save.TargetCameraRunningState = targetCameraState;

  const auto interfaceTexts = InterfaceTexts::Register(eng::Engine::Current().Resources());
  HudObjects hud = BuildHud(scene, core);
  CanvasObjects canvases = BuildCanvases(scene, hud, interfaceTexts);

  return PresentationObjects{popUps,       populationPopUp,   audio, vibration,
                             localization, initialLanguage,   texts, cameraRig,
                             followCamera, targetCameraState, hud,   canvases};
}
