/*
 * Moves the camera toward a point behind its target in fixed steps, at the distance the zoom
 * gives. Zoom only updates numbers and raises the event; the next fixed step turns them into
 * movement.
 */
#include "presentation/camera/CameraFollow.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tw.h"
#include "presentation/camera/CameraShakeProfile.h"
#include "presentation/input/CameraSynchronizer.h"

void CameraFollow::Zoom(float normalizedValue) {
  const float v = eng::Mathf::Clamp01(normalizedValue);
  zoomValue_ = v;
  // With a range of 100 to 350, v = 0.2 gives an offset of 150 and so a distance of 300.
  zoomOffset_ = zoomMin_ + v * (zoomMax_ - zoomMin_);
  atZoomOutMapView_ = v >= 1.0f;
  OnZoomChanged->Raise(v, zoomOffset_);
}

// The offset keeps its old value until the next Zoom, so Distance fits the new range only after
// that call.
void CameraFollow::ConfigureZoom(float min, float max) {
  zoomMin_ = min;
  zoomMax_ = max;
}

void CameraFollow::OnFixedUpdate() {
  eng::Transform* target = Target.Get();
  if (!target) return;
  eng::Transform& self = GetTransform();
  // Forward still reflects the rotation from before this step, since the angles are applied last.
  const eng::Vec3 desired = target->Position() + positionOffset_ - self.Forward() * Distance();
  const eng::Vec3 position = self.Position();
  self.SetPosition(position + (desired - position) * eng::Mathf::Clamp01(speed_));
  self.SetLocalRotation(eng::Quat::Euler(angles_));
}

void CameraFollow::InstantCamChange() {
  eng::Transform& self = GetTransform();
  if (eng::Transform* target = Target.Get())
    self.SetPosition(target->Position() + positionOffset_ + eng::Vec3::Up() * Distance());
  self.SetLocalRotation(eng::Quat::Euler(angles_));
}

void CameraFollow::ExecuteShake(eng::Transform& camTransform, const CameraShakeProfile& profile) {
  // The kill comes before the flag is cleared, so ending the old shake cannot leave syncing on
  // during the new one.
  _activeShake.Kill(false);
  *CameraSynchronizer::SyncEnabled = false;
  const float s = profile.Strength;
  _activeShake = eng::tw::ShakePosition(camTransform, profile.Duration, eng::Vec3{s, s, s}, profile.Vibrato,
                                        profile.Randomness, false, profile.FadeOut)
                     .OnComplete([] { *CameraSynchronizer::SyncEnabled = true; });
}
