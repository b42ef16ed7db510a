#pragma once
// Grows the listed objects from nothing one after another when shown: the
// k-th active one starts _delayBetweenItems × k seconds in and grows over
// _animationDuration along _scaleCurve; _onAnimationComplete follows when the
// last one is done. Inactive entries are left out; with none active the
// animation reports completion at once. Hidden, every listed object is
// shrunk to nothing.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

class SequentialScaleAnimator : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> _animatedTransforms;
  float _animationDuration = 0.25f;
  float _delayBetweenItems = 0.2f;
  eng::AnimationCurve _scaleCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  eng::SceneEvent<> _onAnimationStarted;
  eng::SceneEvent<> _onAnimationComplete;

  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override;
  void PlayAnimation();

 private:
  void ResetAll();
  eng::Tween completion_;
};
