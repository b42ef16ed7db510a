#pragma once
// The camera preset of one view (family tree, map, village, dice board),
// edited in the scene: where the rig stands when the view opens, how the
// camera looks and projects, and the view's zoom. The rig writes Position and
// Zoom back when the player leaves the view, so it reopens where it was left.
#include <string>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Layers.h"

enum class CameraProjectionMode { Perspective = 0, Orthographic = 1 };

struct CameraStateData {
  std::string uniqueMessage;  // designer note
  eng::Vec3 Position;         // rig position when the view opens
  eng::Vec3 bannerOffset;     // added to Position while the advertising banner shows
  eng::Vec3 Angle;            // camera Euler angles, degrees
  eng::Vec2 CameraClamp;      // x: near clip plane, y: far clip plane
  eng::LayerMask cullingMask = eng::LayerMask::Nothing();
  CameraProjectionMode ProjectionMode = CameraProjectionMode::Perspective;
  float FOV = 0;  // degrees, perspective mode
  float OrthographicSize = 10;
  float Zoom = 0.5f;  // normalized zoom of the view

  // Position + bannerOffset while the banner manager reports its banner shown, else Position.
  eng::Vec3 GetPosition() const;
  // The offset GetPosition adds now (zero without a shown banner).
  eng::Vec3 ActiveBannerOffset() const;
};
