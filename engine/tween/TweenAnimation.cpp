/*
 * Builds one tween from the component's fields and forwards playback calls to its handle. Rebuild
 * kills the previous tween, picks a builder by kind, applies the shared settings and leaves the
 * result paused, so OnStart has to follow it with Play. With autoPlay off, playback calls act on
 * an empty handle until Rebuild has run. The completion callback captures this component, which is
 * why OnDestroy kills the tween.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"
#include "engine/tween/TweenCore.h"

namespace eng {

void TweenAnimation::OnStart() {
  if (!autoPlay) return;
  Rebuild();
  Play();
}

void TweenAnimation::OnDestroy() {
  Kill();
}

void TweenAnimation::Rebuild() {
  // Fires the old tween's OnKill. Resetting the handle as well means the early returns below leave
  // no stale tween behind.
  tween_.Kill();
  tween_ = Tween();
  Transform* target = targetOverride ? targetOverride.Get() : &GetTransform();
  if (!target) {
    Log::Warning("TweenAnimation: the target transform is gone", this);
    return;
  }
  auto* rect = dynamic_cast<RectTransform*>(target);
  switch (kind) {
    case TweenAnimationKind::Move:
      tween_ = tw::Move(*target, endValue, duration);
      break;
    case TweenAnimationKind::LocalMove:
      tween_ = tw::MoveLocal(*target, endValue, duration);
      break;
    case TweenAnimationKind::Rotate:
      tween_ = tw::Rotate(*target, endValue, duration, rotateMode);
      break;
    case TweenAnimationKind::LocalRotate:
      tween_ = tw::RotateLocal(*target, endValue, duration, rotateMode);
      break;
    case TweenAnimationKind::Scale:
      tween_ = tw::Scale(*target, endValue, duration);
      break;
    case TweenAnimationKind::AnchorPos:
    case TweenAnimationKind::SizeDelta:
      if (!rect) {
        Log::Warning("TweenAnimation: anchored position and size tweens need a rect transform", this);
        return;
      }
      tween_ = kind == TweenAnimationKind::AnchorPos ? tw::AnchorPos(*rect, endValue.XY(), duration)
                                                     : tw::SizeDelta(*rect, endValue.XY(), duration);
      break;
    case TweenAnimationKind::PunchPosition:
      tween_ = tw::PunchPosition(*target, endValue, duration, vibrato, elasticity);
      break;
    case TweenAnimationKind::PunchScale:
      tween_ = tw::PunchScale(*target, endValue, duration, vibrato, elasticity);
      break;
    case TweenAnimationKind::PunchRotation:
      tween_ = tw::PunchRotation(*target, endValue, duration, vibrato, elasticity);
      break;
    case TweenAnimationKind::Custom:
      if (!customBuilder) {
        Log::Warning("TweenAnimation: custom kind without a builder", this);
        return;
      }
      tween_ = customBuilder(*this);
      if (!tween_.IsActive()) return;
      // Replaces whatever target the builder chose, so the tween's life follows this component,
      // which the completion callback below relies on.
      tween_.SetTarget(*this);
      break;
  }
  const bool punch = kind == TweenAnimationKind::PunchPosition || kind == TweenAnimationKind::PunchScale ||
                     kind == TweenAnimationKind::PunchRotation;
  // The curve wins over the enum. A punch with ease left at OutQuad, the field's default, keeps
  // the ease its builder gave it; another enum value is applied.
  if (easeCurve) {
    tween_.SetEase(easeCurve);
  } else if (!punch || ease != Ease::OutQuad) {
    tween_.SetEase(ease);
  }
  // These fields also override what a custom builder set, whereas its id survives when the id
  // field is empty.
  tween_.SetDelay(delay).SetLoops(loops, loopType).SetTimeMode(timeMode).SetAutoKill(autoKill);
  if (isRelative) tween_.SetRelative();
  if (isFrom) tween_.From();
  if (!id.empty()) tween_.SetId(id);
  // Works on the core directly because OnComplete() would replace the builder's callback. The
  // lambda is constructed before the assignment, so own takes the old callback out first.
  if (auto core = tween_.Core()) {
    // A custom builder's own completion callback runs first.
    core->onComplete = [this, own = std::move(core->onComplete)] {
      if (own) own();
      onComplete.Invoke();
    };
  }
  // A new core starts with playing set, so without this the engine would run it before Play is
  // called.
  tween_.Pause();
}

void TweenAnimation::Play() {
  tween_.Play();
}

void TweenAnimation::Restart() {
  tween_.Restart();
}

void TweenAnimation::Pause() {
  tween_.Pause();
}

void TweenAnimation::Rewind() {
  tween_.Rewind();
}

void TweenAnimation::Kill() {
  tween_.Kill();
  tween_ = Tween();
}

}  // namespace eng
