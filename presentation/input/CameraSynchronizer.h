#pragma once
// An overlay camera that copies the main camera after every frame: its world
// position and rotation, and its projection (orthographic size or field of
// view). A camera shake pauses the copying (SyncEnabled).
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class CameraSynchronizer : public eng::Component {
 public:
  // False only while a camera shake runs.
  static inline eng::ProcessStatic<bool> SyncEnabled{true};

  // The camera to copy (scene data).
  eng::Ref<eng::Camera> _cameraToFollow;

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  eng::Ref<eng::Camera> _thisCamera;
};
