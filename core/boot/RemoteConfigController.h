#pragma once
// The boot scene's controller: it starts the publisher's SDK, learns the
// player's A/B group from it ("AB_Key": the SDK's remote value under the
// settings asset's key while A/B testing is on, else 1), optionally
// downloads the group's content tables again, loads the game scene in the
// background and lets it activate once the SDK is ready (3 s later, or at
// the latest 5 s after ready) and the content economy is chosen. The
// controller is kept across scene loads; a second one removes itself.
//
// A failed content download still completes the boot: the failure is
// logged, the shipped tables stay and the game scene goes on.
#include <functional>
#include <string>
#include <vector>
#include "core/neighbours/SceneHook.h"

#include "core/data/EconomyDataUpdater.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"

class RemoteConfigController : public eng::Component {
 public:
  static constexpr int kGameSceneBuildIndex = 1;
  static constexpr float kNextSceneDelay = 3;
  static constexpr float kForceStartDelay = 5;
  static constexpr float kReadyRecheck = 0.5f;
  static constexpr float kActivationDelay = 2;
  static constexpr float kToastSeconds = 1.5f;

  // The registered controller; null before one is created.
  static RemoteConfigController* Instance();

  // Completes the splash bar (set by the scene; unset: no bar).
  SceneHook<void()> fillBar{"RemoteConfigController.fillBar"};
  // Shows a short message (text, seconds), set by the scene.
  SceneHook<void(const std::string&, float)> showToast{"RemoteConfigController.showToast"};
  // Use a remote level order (scene setting).
  bool IsRemoveConfigActive = false;
  eng::Ref<eng::TextLabel> loadedEconomyIndex;
  eng::AsyncLoadRef sceneLoader;
  eng::Ref<EconomyDataUpdater> dataUpdater;
  bool isEconomSet = false;
  std::vector<eng::Ref<eng::SceneObject>> economyButtons;
  bool isLoadedStarted = false;

  bool Triggered() const { return triggered_; }
  bool PublisherReady() const { return publisherReady_; }

  void OnQuillonLumenReady();
  void ToTheNextScene();
  void ForceStart();
  void ActiveLoadedScene();
  void ActiveSceneWithDelay();
  void SelectEconomy(int index);
  void OnClickResetProgress();
  void OnEconomyLoaded();
  void GetRemoteConfigValues();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  eng::Routine WaitForRemoteConfig();
  bool duplicate_ = false;
  bool triggered_ = false;
  bool publisherReady_ = false;
  bool secondSdkReady_ = false;
  eng::Tween pendingActivation_;
  static inline eng::ProcessStatic<eng::Ref<RemoteConfigController>> instance_{};
};
