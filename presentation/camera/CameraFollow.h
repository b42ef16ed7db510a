#pragma once
// Stand-in for the rig's follow camera: only the values a new game stores in
// its settings (position offset, angles, follow speed). Following, zoom and
// shake replace this with the full component.
#include "core/save/SaveLoadController.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class CameraFollow : public eng::Component, public SaveLoadController::IFreeCameraFollow {
 public:
  eng::Vec3 PositionOffset() const override { return positionOffset_; }
  void SetPositionOffset(eng::Vec3 v) { positionOffset_ = v; }
  // Local Euler angles in degrees.
  eng::Vec3 Angles() const override { return angles_; }
  void SetAngles(eng::Vec3 v) { angles_ = v; }
  // Fraction of the remaining way covered per fixed step.
  float Speed() const override { return speed_; }
  void SetSpeed(float v) { speed_ = v; }

 private:
  eng::Vec3 positionOffset_;
  eng::Vec3 angles_;
  float speed_ = 0.1f;
};
