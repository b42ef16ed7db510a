#pragma once
// The splash screen's crest: the right sword slides down into place, then
// the left one, while the shield tips 14° one way and then the other, and
// settles upright when the swords are in.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class LogoAnimation : public eng::Component {
 public:
  eng::Ref<eng::RectTransform> _swordRight;
  eng::Ref<eng::RectTransform> _swordLeft;
  eng::Ref<eng::RectTransform> _shield;
  eng::Ease _swordEase = eng::Ease::OutBack;
  eng::Ease _shieldEase = eng::Ease::InOutSine;
  float _swordDuration = 0.5f;
  float _shieldDuration = 0.3f;
  float _shieldDelay = 0.1f;
  eng::Sequence _animationSequence;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetPositions();
};
