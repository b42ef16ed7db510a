/*
 * Drives one image's fill amount with tweens. OnStart empties the bar, then starts a tween
 * straight to full or a slower one to 0.95, which is kept in fillTween until AutoFillComplete
 * replaces it.
 */
#include "presentation/animation/SplashScreenBar.h"

#include "engine/tween/Tw.h"
#include "engine/ui/UiTweens.h"

void SplashScreenBar::OnStart() {
  if (!_splashBar) return;
  _splashBar->SetFillAmount(0);
  if (autoFill)
    PlaySplashEffect();
  else
    AutoFillHalf();
}

void SplashScreenBar::PlaySplashEffect() {
  if (!_splashBar) return;
  eng::tw::Fill(*_splashBar, 1, 4).SetEase(eng::Ease::OutCubic).SetDelay(0.25f);
}

void SplashScreenBar::AutoFillHalf() {
  if (!_splashBar) return;
  fillTween = eng::tw::Fill(*_splashBar, 0.95f, 5).SetEase(eng::Ease::OutCubic);
}

void SplashScreenBar::AutoFillComplete() {
  if (!_splashBar) return;
  // The unfinished tween goes first, or two would write the same fill amount.
  if (fillTween.IsActive() && !fillTween.IsComplete()) fillTween.Kill();
  fillTween = eng::tw::Fill(*_splashBar, 1, 2).SetEase(eng::Ease::OutCubic);
}

void SplashScreenBar::OnDisable() {
  if (_splashBar) eng::tw::Kill(*_splashBar);
}
