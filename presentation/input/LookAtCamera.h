#pragma once
// A world label that keeps facing the main camera: after every frame its
// forward axis points at the camera. Activate() turns it at once and shows
// its object one frame later (the village's floating texts).
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class LookAtCamera : public eng::Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;
  void Activate();

 private:
  void Face();
  eng::Ref<eng::Camera> _mainCamera;
};
