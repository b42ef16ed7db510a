/*
 * Scales the listed transforms from zero to full size, each starting a little after the one
 * before. PlayAnimation raises the started event, resets everything, starts one delayed tween per
 * active transform and times a single completion callback; ResetAll, also used on disabling,
 * cancels that callback along with the tweens.
 */
#include "presentation/animation/SequentialScaleAnimator.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"

void SequentialScaleAnimator::ResetAll() {
  completion_.Kill();
  for (const auto& ref : _animatedTransforms) {
    eng::Transform* t = ref.Get();
    if (!t) continue;
    eng::tw::Kill(*t);
    t->SetLocalScale({0, 0, 0});
  }
}

void SequentialScaleAnimator::PlayAnimation() {
  _onAnimationStarted.Invoke();
  ResetAll();
  if (_animatedTransforms.empty()) {
    eng::Log::Warning("No transforms assigned to animate.", this);
    return;
  }
  std::vector<eng::Transform*> active;
  for (const auto& ref : _animatedTransforms)
    if (eng::Transform* t = ref.Get(); t && t->Owner().ActiveInHierarchy()) active.push_back(t);
  if (active.empty()) {
    eng::Log::Warning("No *active* transforms found to animate.", this);
    _onAnimationComplete.Invoke();
    return;
  }
  // The index counts active items only, so an inactive one leaves no gap in the rhythm.
  for (std::size_t k = 0; k < active.size(); ++k)
    eng::tw::Scale(*active[k], 1.0f, _animationDuration)
        .SetDelay(_delayBetweenItems * static_cast<float>(k))
        .SetEase(_scaleCurve);
  // The last item's start plus its duration: three items at 0.1 s delay and 0.3 s duration give
  // 0.2 + 0.3 = 0.5 s. The earlier return on an empty list keeps size() - 1 from wrapping.
  const float total = _delayBetweenItems * static_cast<float>(active.size() - 1) + _animationDuration;
  eng::Ref<SequentialScaleAnimator> self(this);
  completion_ = eng::tw::After(
      *this, total,
      [self] {
        if (self) self->_onAnimationComplete.Invoke();
      },
      eng::TimeMode::Scaled);
}

void SequentialScaleAnimator::OnDisable() {
  ResetAll();
}
