#pragma once
// The rig's camera. It follows its target (the rig root) from a distance set
// by a normalized zoom v: v = 0 puts it farthest away (distance ZoomMax),
// v = 1 nearest (ZoomMin). Every fixed step it covers the fraction Speed of
// the remaining way to its desired point; it can also be placed at once and
// shaken. A new game stores its offset, angles and speed as the free-camera
// settings.
#include "core/save/SaveLoadController.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

class CameraShakeProfile;

class CameraFollow : public eng::Component, public SaveLoadController::IFreeCameraFollow {
 public:
  // Zoom ranges outside the village and in the village.
  static constexpr float MAP_ZOOM_MAX = 350;
  static constexpr float MAP_ZOOM_MIN = 100;
  static constexpr float TYCOON_ZOOM_MAX = 650;
  static constexpr float TYCOON_ZOOM_MIN = 0;

  // Raised by every Zoom call with v and the offset o.
  static inline eng::ProcessStatic<eng::Event<float, float>> OnZoomChanged{};

  // The transform followed (the rig root).
  eng::Ref<eng::Transform> Target;

  // Offset from the target; every view snap sets it.
  eng::Vec3 PositionOffset() const override { return positionOffset_; }
  void SetPositionOffset(eng::Vec3 offset) { positionOffset_ = offset; }
  // Local Euler angles of the camera, in degrees.
  eng::Vec3 Angles() const override { return angles_; }
  void SetAngle(eng::Vec3 newAngle) { angles_ = newAngle; }
  // Fraction of the remaining way covered per fixed step (used clamped to 0..1).
  float Speed() const override { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  float ZoomMin() const { return zoomMin_; }
  float ZoomMax() const { return zoomMax_; }
  // v, 0 to 1.
  float ZoomOutCurrentValue() const { return zoomValue_; }
  // o = ZoomMin + v * (ZoomMax - ZoomMin).
  float ZoomOutOffsetCurrent() const { return zoomOffset_; }
  // True while v >= 1.
  bool IsAtTheZoomOutMapView() const { return atZoomOutMapView_; }
  // d = ZoomMax + ZoomMin - o.
  float Distance() const { return zoomMax_ + zoomMin_ - zoomOffset_; }

  // Clamps to 0..1 and makes it v; updates o and the zoom-out flag, then raises OnZoomChanged.
  void Zoom(float normalizedValue);
  void ZoomPinch(float normalizedValue) { Zoom(normalizedValue); }
  // Sets the zoom range only.
  void ConfigureZoom(float min, float max);
  // Places the camera at once straight above the offset point (not along the
  // view direction); the follow glides on from there.
  void InstantCamChange();
  // Shakes the transform's position with the profile; the overlay camera stops
  // copying the main camera until the newest shake completes.
  void ExecuteShake(eng::Transform& camTransform, const CameraShakeProfile& profile);

  void OnFixedUpdate() override;

 private:
  eng::Vec3 positionOffset_;
  eng::Vec3 angles_;
  float speed_ = 0.1f;
  float zoomMin_ = 0;
  float zoomMax_ = 0;
  float zoomValue_ = 0;
  float zoomOffset_ = 0;
  bool atZoomOutMapView_ = false;
  eng::Tween _activeShake;
};
