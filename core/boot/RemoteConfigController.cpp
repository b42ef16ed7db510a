/*
 * Takes the boot from SDK start to the activated game scene. Creation registers the controller and
 * starts the publisher SDK, whose ready callback stores the group and arms two timers. Whichever
 * timer first finds its conditions met sets triggered_ and schedules the activation, which lets go
 * of the scene load that the start step began and held back. isEconomSet is the second gate: while
 * it is false, the activation keeps rescheduling itself.
 */
#include "core/boot/RemoteConfigController.h"

#include <memory>

#include "core/save/SaveLoadController.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Sdks.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tw.h"

namespace {

constexpr const char* kAbKey = "AB_Key";
constexpr const char* kLevelOrderKey = "level_order";

std::string BoolText(bool value) {
  return value ? "True" : "False";
}

// Null when no device services are set up; callers then skip their SDK work.
eng::Sdks* DeviceSdks() {
  return eng::DeviceServices::HasCurrent() ? &eng::DeviceServices::Current().Sdks() : nullptr;
}

}  // namespace

RemoteConfigController* RemoteConfigController::Instance() {
  return instance_->Get();
}

void RemoteConfigController::OnCreate() {
  if (RemoteConfigController* other = Instance(); other && other != this) {
    eng::Log::Info("Only one RemoteConfigController may run; the new one is removed", this);
    // The flag makes the later start and destroy steps of this copy return early, so it neither
    // begins a second scene load nor clears the registration of the first controller.
    duplicate_ = true;
    eng::Destroy(Owner());
    return;
  }
  instance_ = eng::Ref<RemoteConfigController>(this);
  auto& config = GlobalVariables::RemoteConfig.Get();
  if (!config) config = std::make_shared<::RemoteConfig>();
  eng::DontDestroyOnLoad(Owner());
  triggered_ = false;
  publisherReady_ = false;
  secondSdkReady_ = true;
  if (loadedEconomyIndex) loadedEconomyIndex->SetText(std::to_string(eng::Prefs::GetInt(kAbKey, 0)));
  if (eng::Sdks* sdks = DeviceSdks()) {
    // The listener holds a Ref instead of a bare this, since the SDK may call back after the
    // controller is gone. It is added before Start so that a ready signal raised during Start is
    // not missed.
    eng::Ref<RemoteConfigController> self(this);
    sdks->Publisher().AddOnReadyListener([self] {
      if (self) self->OnQuillonLumenReady();
    });
    sdks->Publisher().Start();
  }
}

void RemoteConfigController::OnStart() {
  if (duplicate_) return;
  // The boot's developer panel may take this back in its own start step.
  isEconomSet = true;
  sceneLoader = eng::Engine::Current().Scenes().LoadSceneAsync(kGameSceneBuildIndex);
  // Keeps the loaded scene from taking over until ActiveSceneWithDelay allows it.
  if (sceneLoader) sceneLoader->allowActivation = false;
}

void RemoteConfigController::OnDestroy() {
  if (!duplicate_ && Instance() == this) instance_ = eng::Ref<RemoteConfigController>();
}

void RemoteConfigController::OnQuillonLumenReady() {
  publisherReady_ = true;
  eng::Sdks* sdks = DeviceSdks();
  if (!sdks) return;
  eng::PublisherSdk& publisher = sdks->Publisher();
  publisher.NotifyTimeBasedGameStarted({});
  const auto settings = GameSettingsSO::Setting();
  // Without settings or with A/B testing off the group is 1. With it on, 0 is the default handed
  // to the remote lookup, and kAbKey stands in when the settings carry no key.
  const int group =
      settings && settings->hasABActive ? publisher.GetRemoteInt(settings->AB_Key.value_or(kAbKey), 0) : 1;
  eng::Prefs::SetInt(kAbKey, group);
  eng::tw::After(
      *this, kNextSceneDelay, [this] { ToTheNextScene(); }, eng::TimeMode::Scaled);
  // The fallback at 5 s does nothing if the 3 s timer has already set triggered_.
  eng::tw::After(
      *this, kForceStartDelay, [this] { ForceStart(); }, eng::TimeMode::Scaled);
}

void RemoteConfigController::ToTheNextScene() {
  if (eng::Sdks* sdks = DeviceSdks(); sdks && sdks->Analytics().IsInitialized()) secondSdkReady_ = true;
  // This method can run several times, from the timer, the recheck and the remote config routine;
  // triggered_ lets just one of those calls schedule the activation.
  if (!triggered_) {
    if (publisherReady_ && secondSdkReady_) {
      triggered_ = true;
      ActiveLoadedScene();
    } else {
      eng::tw::After(
          *this, kReadyRecheck, [this] { ToTheNextScene(); }, eng::TimeMode::Scaled);
    }
  }
  // This part runs on every call, including rechecks that are still waiting. The manual buttons
  // take precedence over the automatic refresh.
  const auto settings = GameSettingsSO::Setting();
  if (settings && settings->enableManualEconomyButton) {
    for (const auto& button : economyButtons)
      if (button) button->SetActive(true);
  } else if (settings && settings->RefreshDataEveryOpening) {
    SelectEconomy(eng::Prefs::GetInt(kAbKey, 0));
  }
}

void RemoteConfigController::ForceStart() {
  // Needs only the publisher, unlike ToTheNextScene, which also looks at secondSdkReady_.
  if (triggered_ || !publisherReady_) return;
  triggered_ = true;
  ActiveLoadedScene();
}

void RemoteConfigController::ActiveLoadedScene() {
  // Killing the earlier timer keeps one activation pending at most; calling again restarts the 2 s
  // wait.
  pendingActivation_.Kill();
  pendingActivation_ = eng::tw::After(
      *this, kActivationDelay, [this] { ActiveSceneWithDelay(); }, eng::TimeMode::Scaled);
}

void RemoteConfigController::ActiveSceneWithDelay() {
  // Polls by rescheduling itself every 2 s until an economy is set.
  if (!isEconomSet) {
    ActiveLoadedScene();
    return;
  }
  if (isLoadedStarted) return;
  if (fillBar) fillBar();
  isLoadedStarted = true;
  // Covers the case where the start step got no loader: the load begins here and may activate as
  // soon as it is done.
  if (!sceneLoader) {
    sceneLoader = eng::Engine::Current().Scenes().LoadSceneAsync(kGameSceneBuildIndex);
  }
  if (sceneLoader) sceneLoader->allowActivation = true;
}

void RemoteConfigController::SelectEconomy(int index) {
  for (const auto& button : economyButtons)
    if (button) button->SetActive(false);
  eng::Prefs::SetInt(kAbKey, index);
  SaveLoadController::forcedEconomyChangeIndex = index;
  // The index and this flag are static, so they outlive the boot scene.
  SaveLoadController::forcedEconomyChangeDetected = true;
  eng::Ref<RemoteConfigController> self(this);
  if (EconomyDataUpdater* updater = dataUpdater.Get()) {
    updater->StartLoading(index, [self] {
      if (self) self->OnEconomyLoaded();
    });
  } else {
    // With no updater there is nothing to download, so the choice completes at once.
    OnEconomyLoaded();
  }
}

void RemoteConfigController::OnEconomyLoaded() {
  isEconomSet = true;
  // Before the trigger only the flag matters, as the trigger will schedule the activation itself.
  if (triggered_) ActiveLoadedScene();
}

void RemoteConfigController::OnClickResetProgress() {
  // A toggle: a second click takes the reset request back.
  SaveLoadController::forcedResetGameProgress = !*SaveLoadController::forcedResetGameProgress;
  if (showToast)
    showToast("Progress Reset: " + BoolText(*SaveLoadController::forcedResetGameProgress), kToastSeconds);
}

void RemoteConfigController::GetRemoteConfigValues() {
  if (!IsRemoveConfigActive) {
    ToTheNextScene();
    return;
  }
  StartRoutine(WaitForRemoteConfig());
}

eng::Routine RemoteConfigController::WaitForRemoteConfig() {
  eng::Sdks* sdks = DeviceSdks();
  if (sdks) {
    while (!sdks->Analytics().IsInitialized()) co_await eng::NextFrame();
    // Reached only once analytics is initialized; the wait above has no time limit. Without SDKs
    // this block is skipped and the boot moves on at once.
    auto& config = GlobalVariables::RemoteConfig.Get();
    if (!config) config = std::make_shared<::RemoteConfig>();
    config->CurrentLevelOrder =
        sdks->Analytics().GetRemoteConfigValue(kLevelOrderKey, config->DefaultLevelOrder.value_or(""));
  }
  ToTheNextScene();
}
