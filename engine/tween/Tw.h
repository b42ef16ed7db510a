#pragma once
// Shortcuts game code uses to make tweens on the current engine:
//   tw::Scale(GetTransform(), 1.2f, 0.1f).SetEase(Ease::OutQuad);
// Shortcuts on an object set it as the tween's target, so the tween dies with it.
// UI shortcuts are one-liners on To(getter, setter, end, duration) plus SetTarget.
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenModes.h"

namespace eng {

class Transform;
class RectTransform;

namespace tw {

// The tween engine of the running engine.
TweenEngine& Tweens();

template <class T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
  return Tweens().To<T>(std::move(getter), std::move(setter), std::move(endValue), duration);
}
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue, float duration);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
// The time mode is required: scaled and unscaled delays are both common.
Tween DelayedCall(float delay, std::function<void()> fn, TimeMode mode);
// A delayed call targeting `owner` (a component, usually `*this`): it dies with it.
Tween After(const Object& owner, float delay, std::function<void()> fn, TimeMode mode);
Sequence NewSequence();

int Kill(const Object& target, bool complete = false);
int KillById(const TweenId& id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object& target);
bool IsTweening(const TweenId& id);
// Capacity hints of the tween engine (tweens, sequences): recorded, storage grows as needed.
void SetCapacity(int tweens, int sequences);

// --- transforms ---------------------------------------------------------------
Tween Move(Transform& t, Vec3 end, float duration);
Tween MoveLocal(Transform& t, Vec3 end, float duration);
Tween MoveLocalX(Transform& t, float end, float duration);
Tween MoveLocalY(Transform& t, float end, float duration);
Tween MoveLocalZ(Transform& t, float end, float duration);
Tween Scale(Transform& t, Vec3 end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateLocal(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LookAt(Transform& t, Vec3 point, float duration, AxisConstraint constraint = AxisConstraint::None,
             Vec3 up = Vec3::Up());
// Swings out by punch and back to rest (local position / scale / rotation in degrees).
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Shakes the local position / rotation (degrees) around rest, drawing from the engine random.
Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
// Jumps `jumps` times (each `power` high) while moving to end (world position).
Sequence Jump(Transform& t, Vec3 end, float power, int jumps, float duration);
// Moves along the waypoints from the current world position (waypoint 0).
PathTween Path(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
               int resolution = 10);
Tween AnchorPos(RectTransform& t, Vec2 end, float duration);
Tween SizeDelta(RectTransform& t, Vec2 end, float duration);

}  // namespace tw
}  // namespace eng
