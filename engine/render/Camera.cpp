/*
 * Projects between world and screen, tests boxes against the view volume and keeps the list of
 * live cameras. The conversions work in camera space and scale by HalfExtents, which reads the
 * current screen size, so results follow a resolution change at once. OnEnable and OnDisable
 * maintain the list that Main searches and that renderers walk to find out whether they are seen.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace eng {

float Camera::Aspect() const {
  const int h = Screen::Height();
  return h > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(h) : 1.0f;
}

Vec2 Camera::HalfExtents(float z) const {
  // Orthographic views ignore z, while perspective ones grow linearly with it: at 60 degrees and z
  // 10, halfH is about 5.77, and a 1080 x 1920 screen makes the half width about 3.25.
  const float halfH = orthographic_ ? orthographicSize_
                                    : z * std::tan(fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.0f);
  return {halfH * Aspect(), halfH};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = GetTransform();
  // Only position and rotation are undone, so the object's scale does not affect the projection.
  const Vec3 local = Quat::Inverse(t.Rotation()) * (world - t.Position());
  const Vec2 half = HalfExtents(local.z);
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  // A perspective view has no extent at depth 0; the screen centre is returned instead of dividing
  // by zero.
  if (half.x == 0 || half.y == 0) return {w / 2, h / 2, local.z};
  return {(local.x / half.x * 0.5f + 0.5f) * w, (local.y / half.y * 0.5f + 0.5f) * h, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  const Transform& t = GetTransform();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  const Vec2 half = HalfExtents(s.z);
  // Reverses WorldToScreenPoint: pixels 0..w map to -1..1, so x 810 of 1080 gives 0.5, half way
  // from the centre to the right edge at that depth.
  const Vec3 local{(s.x / w * 2 - 1) * half.x, (s.y / h * 2 - 1) * half.y, s.z};
  return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec3 s) const {
  const Vec3 nearPoint = ScreenToWorldPoint({s.x, s.y, nearClip_});
  // Orthographic rays are parallel; perspective rays fan out from the camera's position through
  // the near-plane point.
  if (orthographic_) return Ray(nearPoint, GetTransform().Forward());
  return Ray(nearPoint, nearPoint - GetTransform().Position());
}

bool Camera::SeesBounds(const Bounds& b) const {
  const Transform& t = GetTransform();
  const Quat toLocal = Quat::Inverse(t.Rotation());
  Vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the signs of x, y and z: i = 5 gives +x, -y, +z.
    const Vec3 c = b.center + Vec3{i & 1 ? b.extents.x : -b.extents.x, i & 2 ? b.extents.y : -b.extents.y,
                                   i & 4 ? b.extents.z : -b.extents.z};
    corners[i] = toLocal * (c - t.Position());
  }
  // The box is out of view when all its corners lie outside one face of the view volume.
  const Vec2 slope = orthographic_ ? Vec2{} : HalfExtents(1);
  // One of half and slope is zero, so the side tests below serve both projections with the same
  // formula, half + z * slope.
  const Vec2 half = orthographic_ ? HalfExtents(0) : Vec2{};
  auto allOutside = [&](auto outside) {
    for (const Vec3& c : corners)
      if (!outside(c)) return false;
    return true;
  };
  if (allOutside([&](Vec3 c) { return c.z < nearClip_; }) ||
      allOutside([&](Vec3 c) { return c.z > farClip_; }))
    return false;
  if (allOutside([&](Vec3 c) { return c.x > half.x + c.z * slope.x; }) ||
      allOutside([&](Vec3 c) { return -c.x > half.x + c.z * slope.x; }) ||
      allOutside([&](Vec3 c) { return c.y > half.y + c.z * slope.y; }) ||
      allOutside([&](Vec3 c) { return -c.y > half.y + c.z * slope.y; }))
    return false;
  // No single face excludes the box. This is conservative: a large box beyond a corner of the view
  // can also get here.
  return true;
}

void Camera::OnEnable() {
  Owner().OwnerScene().Manager().LiveCameras().emplace_back(*this);
}

void Camera::OnDisable() {
  auto& live = Owner().OwnerScene().Manager().LiveCameras();
  // Entries whose component is gone are dropped in the same pass.
  live.erase(std::remove_if(live.begin(), live.end(),
                            [this](const Ref<Component>& c) { return !c || c.Get() == this; }),
             live.end());
}

Camera* Camera::Main() {
  // A live camera is active and enabled, so the first in creation order of
  // those tagged is the one a walk over every object would find.
  Camera* main = nullptr;
  for (const Ref<Component>& live : CurrentScenes().LiveCameras()) {
    // The cast relies on the list holding cameras only, which is what OnEnable adds.
    auto* c = static_cast<Camera*>(live.Get());
    if (!c || !c->IsActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
    // List order is not creation order, since a camera enabled again goes to the end, so the
    // sequence numbers are compared.
    if (!main || c->CreationSequence() < main->CreationSequence()) main = c;
  }
  return main;
}

}  // namespace eng
