#pragma once
// Base of panels that slide in when opened and out when closed. Opening
// takes the background's place as its resting place, puts it _slideInOffset
// to the side and slides it back; closing slides it the same distance on to
// the other side, then deactivates the panel and puts the background back.
// With the default offset a panel enters from the left and leaves to the right.
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UIPanelBase : public eng::Component {
 public:
  // The part of the panel that slides; without it the panel does not animate.
  eng::Ref<eng::Transform> Background;
  float _animationDuration = 0.3f;
  float _slideInOffset = -1200;
  eng::Ease _openEase = eng::Ease::InOutExpo;
  eng::Ease _closeEase = eng::Ease::InOutExpo;

  // The resting place, taken anew at every opening.
  eng::Vec3 InitialPosition;
  eng::Tween OpenCloseTween;

  void OnEnable() override;
  // The close button; a slide still running is stopped where it is.
  virtual void OnClickClose();
};
