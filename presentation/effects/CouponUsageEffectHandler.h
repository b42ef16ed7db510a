#pragma once
// The animation of the coupon-use ticket: the ticket flies in whole, then
// shows its pieces, which play out and hide; the last piece announces the
// end, on which the reward is granted.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "presentation/effects/LevelEndEffectHandler.h"

class CouponUsageEffectHandler : public LevelEndEffectHandler {
 public:
  static inline eng::ProcessStatic<eng::Event<>> OnAnimationEnd{};
  bool _raiseEventOnComplete = false;
  eng::Vec3 _initialPosition{0, 0, 0};
  eng::Vec3 _initialRotation{0, 0, 0};
  float _completionDelay = 0.1f;
  std::vector<eng::Ref<eng::TweenAnimation>> _entryTweens;
  eng::Ref<eng::Image> _myImage;
  eng::Ref<eng::RectTransform> _myRectTransform;

  void OnCreate() override;
  void OnEnable() override;
  // Bound to the end of the ticket's tween: its own image hides, the pieces show.
  void OnCompleteParent();
  // Bound to the end of a piece's tween: the piece hides, the ticket's image returns.
  void OnCompleteChild();
};
