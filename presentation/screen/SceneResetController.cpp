/*
 * Subscribes to the level manager's reset event at start and remembers both the manager and the
 * subscription, so that the destroy step can undo exactly that.
 */
#include "presentation/screen/SceneResetController.h"

#include <functional>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

void SceneResetController::OnStart() {
  GameStateDependency::OnStart();
  ILevelManager* levels = ILevelManager::Current();
  eng::Event<>* reset = levels ? levels->OnResetScene() : nullptr;
  // levels_ stays null here, which makes OnDestroy skip the removal.
  if (!reset) return;
  levels_ = levels;
  // OnSceneReset is virtual, so the callback runs the derived component's override.
  reset_ = reset->Add(std::function<void()>([this] { OnSceneReset(); }), this);
}

void SceneResetController::OnDestroy() {
  GameStateDependency::OnDestroy();
  // Only while the level manager it listens to is still the registered one.
  if (levels_ && ILevelManager::Current() == levels_)
    if (eng::Event<>* reset = levels_->OnResetScene()) reset->Remove(reset_);
  levels_ = nullptr;
}

void SceneResetController::OnSceneReset() {
  eng::Log::Warning("SceneResetController on '" + Owner().Name() +
                        "' has no reaction to a level reset; the reset is ignored here.",
                    this);
}
