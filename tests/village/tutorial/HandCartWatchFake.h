#pragma once
// The village tutorial as the village's movers and bars ask it: registered
// while the fake lives; Watch(true) makes the hand-cart watch sub-step the
// current one, Watch(false) another sub-step.
#include "core/neighbours/ITutorialSubstep.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"

class HandCartWatchFake : public ITycoonTutorialManager, public ITycoonSubStepHolder {
 public:
  HandCartWatchFake() {
    ITycoonTutorialManager::Register(static_cast<ITycoonTutorialManager*>(this));
    ITycoonSubStepHolder::Register(static_cast<ITycoonSubStepHolder*>(this));
  }
  ~HandCartWatchFake() override {
    ITycoonTutorialManager::Unregister(this);
    ITycoonSubStepHolder::Unregister(this);
  }
  void Watch(bool watching) { current_ = watching ? &watch_ : &other_; }

  bool BypassTutorial() const override { return false; }
  const ITutorialSubstep* GetCurrentSubStep() const override { return current_; }
  void OnLandOwnerChanged(int) override {}
  void StartMissionActivationStep() override {}
  bool IsTycoonStartActive() const override { return false; }
  const ITutorialSubstep* HandCartWatchSubStep() const override { return &watch_; }

 private:
  struct Step : ITutorialSubstep {
    eng::SceneEvent<> start, complete;
    eng::SceneEvent<>& OnStartFunctions() override { return start; }
    eng::SceneEvent<>& OnCompleteFunctions() override { return complete; }
  };
  Step watch_, other_;
  const ITutorialSubstep* current_ = &other_;
};
