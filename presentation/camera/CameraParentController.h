#pragma once
// Stand-in for the camera rig's root: only the drag-to-move factor that a new
// game stores in its settings. The rig's movement, view presets and focus
// moves replace this with the full component.
#include "core/save/SaveLoadController.h"
#include "engine/scene/Component.h"

class CameraParentController : public eng::Component, public SaveLoadController::IFreeCameraRig {
 public:
  float _moveFactor = 0.5f;

  float MoveFactor() const override { return _moveFactor; }
};
