/*
 * Animates a button's scale between its resting size and a pressed size. Both pointer handlers
 * stop the running tween before starting their own, so a quick release does not fight the press.
 */
#include "presentation/effects/ButtonClickEffect.h"

#include "engine/tween/Tw.h"
#include "presentation/audio/AudioManager.h"

namespace {

bool IsZero(eng::Vec3 v) {
  // Compares the squared length, so a vector shorter than 1e-5 counts as zero.
  return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

}  // namespace

void ButtonClickEffect::OnCreate() {
  if (!_button) _button = eng::Ref<eng::Button>(GetComponent<eng::Button>());
  _initialScale = GetTransform().LocalScale();
}

bool ButtonClickEffect::Usable() const {
  const eng::Button* button = _button.Get();
  // Without a button the effect still plays.
  return !button || button->IsInteractable();
}

void ButtonClickEffect::FixInitialScale() {
  if (!IsZero(_initialScale)) return;
  _initialScale = GetTransform().LocalScale();
  if (IsZero(_initialScale)) _initialScale = {1, 1, 1};
}

void ButtonClickEffect::OnPointerDown(const eng::PointerEvent&) {
  if (!Usable()) return;
  FixInitialScale();
  eng::tw::Kill(GetTransform());
  if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) audio->Play(_soundName);
  // The goal derives from the resting scale, not the current one, so repeated presses do not
  // shrink it further.
  eng::tw::Scale(GetTransform(), _initialScale * _clickScaleMultiplier, _animationDuration)
      .SetEase(eng::Ease::OutQuad);
}

void ButtonClickEffect::OnPointerUp(const eng::PointerEvent&) {
  if (!Usable()) return;
  FixInitialScale();
  eng::tw::Kill(GetTransform());
  eng::tw::Scale(GetTransform(), _initialScale, _animationDuration).SetEase(eng::Ease::OutQuad);
}
