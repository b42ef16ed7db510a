#pragma once
// The splash screen's progress bar: it fills to the end over 4 s (or, with
// autoFill off, to 0.95 over 5 s and waits), and AutoFillComplete, called
// when the game scene takes over, fills the rest in 2 s.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class SplashScreenBar : public eng::Component {
 public:
  eng::Ref<eng::Image> _splashBar;
  bool autoFill = true;
  eng::Tween fillTween;

  void OnStart() override;
  void OnDisable() override;
  void PlaySplashEffect();
  void AutoFillHalf();
  void AutoFillComplete();
};
