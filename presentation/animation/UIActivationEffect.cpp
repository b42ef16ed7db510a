/*
 * Staggers a scale tween over the direct children on every enable; with no children the loop does
 * not run and OnEffectComplete is not raised.
 */
#include "presentation/animation/UIActivationEffect.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

void UIActivationEffect::OnEnable() {
  eng::Transform& self = GetTransform();
  const int count = self.ChildCount();
  eng::Ref<UIActivationEffect> me(this);
  for (int i = 0; i < count; ++i) {
    eng::Transform* child = self.GetChild(i);
    if (!child) continue;
    child->SetLocalScale({0, 0, 0});
    // With the defaults, three children wait 0.05, 0.10 and 0.15 s.
    eng::Tween grow = eng::tw::Scale(*child, 1.0f, effectDuration)
                          .SetDelay(childBreak * static_cast<float>(i + 1))
                          .SetEase(effectEase);
    if (i == count - 1)
      grow.OnComplete([me] {
        if (me) me->OnEffectComplete.Raise();
      });
  }
}
