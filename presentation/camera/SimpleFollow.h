#pragma once
// Follows the target and turns to the look offset. The target camera's
// running preset: a new game stores its offsets and speeds in the settings.
#include "core/save/SaveLoadController.h"
#include "presentation/camera/BaseCameraState.h"

class SimpleFollow : public BaseCameraState, public SaveLoadController::ITargetCameraState {
 public:
  explicit SimpleFollow(std::string name = "SimpleFollow") : BaseCameraState(std::move(name)) {}

  float followSpeed = 4;
  float lookSpeed = 10;

  eng::Vec3 PosOffset() const override { return posOffset; }
  eng::Vec3 LookOffset() const override { return lookOffset; }
  float FollowSpeed() const override { return followSpeed; }
  float LookSpeed() const override { return lookSpeed; }

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;
};
