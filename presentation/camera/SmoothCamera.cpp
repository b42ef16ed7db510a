/*
 * Drives one camera preset at a time. State changes swap the preset through Entry, and the three
 * update hooks all call Step, which runs the current preset on the hook chosen by updateType.
 */
#include "presentation/camera/SmoothCamera.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/Time.h"

void SmoothCamera::OnStart() {
  CameraManager::OnCameraStateChange->Add<&SmoothCamera::OnCameraStateChange>(this);
  // Lets OnDestroy skip the removal if OnStart has not run.
  subscribed_ = true;
  if (autoFindPlayer) {
    if (eng::SceneObject* found = eng::FindWithTag(targetTag)) {
      target = &found->GetTransform();
    } else {
      eng::Log::Warning("SmoothCamera: no object is tagged '" + targetTag + "'; the target stays as it was.",
                        this);
    }
  }
  // Entry 0 replaces a preset already set; if it is missing, that one stays.
  if (auto first = Entry(0)) cameraState = first;
}

void SmoothCamera::OnDestroy() {
  if (subscribed_) CameraManager::OnCameraStateChange->Remove<&SmoothCamera::OnCameraStateChange>(this);
  subscribed_ = false;
}

void SmoothCamera::OnCameraStateChange(CameraState state) {
  // The enum value is the list index, so reordering CameraState changes which preset each state
  // gets.
  if (auto preset = Entry(static_cast<int>(state))) cameraState = preset;
}

std::shared_ptr<BaseCameraState> SmoothCamera::Entry(int index) const {
  if (index >= 0 && index < static_cast<int>(cameraStates.size()) && cameraStates[index].cameraState)
    return cameraStates[index].cameraState;
  eng::Log::Warning(
      fmt::format("SmoothCamera: no preset for camera state {} ({} entries); the current preset "
                  "stays.",
                  index, cameraStates.size()),
      this);
  return nullptr;
}

void SmoothCamera::Step(UpdateType when, float stepLength) {
  if (updateType != when || !cameraState) return;
  // The target may be null here; each preset decides whether it can work without one.
  cameraState->UpdateCamera(target.Get(), GetTransform(), pivot.Get(), stepLength);
}

void SmoothCamera::OnUpdate() {
  Step(UpdateType::Update, eng::Time::DeltaTime());
}
void SmoothCamera::OnFixedUpdate() {
  Step(UpdateType::FixedUpdate, eng::Time::FixedDeltaTime());
}
void SmoothCamera::OnLateUpdate() {
  Step(UpdateType::LateUpdate, eng::Time::DeltaTime());
}
