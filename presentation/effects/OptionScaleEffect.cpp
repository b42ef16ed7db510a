/*
 * Scales each direct child up and back with a delay that grows with its index.
 */
#include "presentation/effects/OptionScaleEffect.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

void OptionScaleEffect::PlayAnimation() {
  eng::Transform& parent = GetTransform();
  for (int i = 0; i < parent.ChildCount(); ++i) {
    eng::Transform* child = parent.GetChild(i);
    if (!child) continue;
    eng::tw::Kill(*child);
    const eng::Vec3 scale = child->LocalScale();
    // Two yoyo loops end at the starting scale. By default child 2 starts after 0.5 s.
    eng::tw::Scale(*child, scale * _scaleMultiplier, _animationDuration)
        .SetEase(eng::Ease::InOutCubic)
        .SetLoops(2, eng::LoopType::Yoyo)
        .SetDelay(_startDelay + _staggerDelay * static_cast<float>(i));
  }
}
