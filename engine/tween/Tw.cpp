/*
 * Forwards the shortcuts to the tween engine that Tweens looks up. The lookup is done on each call
 * and nothing is kept here, so all state, from running tweens to capacity hints, belongs to that
 * engine.
 */
#include "engine/tween/Tw.h"

#include "engine/core/Service.h"

namespace eng::tw {

TweenEngine& Tweens() {
  return Service<TweenEngine>::Get();
}

// These overloads sit beside the To template because a template cannot deduce its type from a
// lambda; with a fixed std::function type a plain lambda converts.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
  return Tweens().To<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue, float duration) {
  return Tweens().To<Vec2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float duration) {
  return Tweens().To<Vec3>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
  return Tweens().To<Color>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Tweens().Value(from, to, duration, std::move(onValue));
}

Tween DelayedCall(float delay, std::function<void()> fn, TimeMode mode) {
  return Tweens().DelayedCall(delay, std::move(fn), mode);
}

// The owner is set once the delayed call exists; that link is what lets the call end with its
// owner.
Tween After(const Object& owner, float delay, std::function<void()> fn, TimeMode mode) {
  Tween t = DelayedCall(delay, std::move(fn), mode);
  t.SetTarget(owner);
  return t;
}

Sequence NewSequence() {
  return Tweens().NewSequence();
}

int Kill(const Object& target, bool complete) {
  return Tweens().Kill(target, complete);
}
int KillById(const TweenId& id, bool complete) {
  return Tweens().KillById(id, complete);
}
int KillAll(bool complete) {
  return Tweens().KillAll(complete);
}
bool IsTweening(const Object& target) {
  return Tweens().IsTweening(target);
}

bool IsTweening(const TweenId& id) {
  return Tweens().IsTweeningId(id);
}

void SetCapacity(int tweens, int sequences) {
  Tweens().SetCapacity(tweens, sequences);
}

}  // namespace eng::tw
