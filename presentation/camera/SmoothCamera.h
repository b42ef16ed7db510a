#pragma once
// The target camera: every frame (or fixed step, or after every frame, as
// updateType says) it lets its preset move and turn it. The preset follows
// the camera facade's state: state s selects entry s of cameraStates. A
// state without an entry (or an empty entry) keeps the preset in use, with a
// warning.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/BaseCameraState.h"
#include "presentation/camera/CameraStateInfo.h"

enum class UpdateType { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

class SmoothCamera : public eng::Component {
 public:
  UpdateType updateType = UpdateType::Update;
  eng::Ref<eng::Transform> pivot;
  bool autoFindPlayer = true;
  std::string targetTag;
  eng::Ref<eng::Transform> target;
  std::vector<CameraStateInfo> cameraStates;  // by CameraState value
  std::shared_ptr<BaseCameraState> cameraState;

  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;

  void OnCameraStateChange(CameraState state);

 private:
  // The preset of entry `index`, or null (logged) when there is none.
  std::shared_ptr<BaseCameraState> Entry(int index) const;
  void Step(UpdateType when, float stepLength);

  bool subscribed_ = false;
};
