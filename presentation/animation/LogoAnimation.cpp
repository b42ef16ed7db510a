/*
 * Plays the crest as one sequence on each enabling: reset, right sword, a half-second gap, left
 * sword, with the shield's tilts inserted at fixed times and a separate tween that levels it at
 * the end. Killing the sequence before ResetPositions keeps its tweens from moving the parts off
 * their start again.
 */
#include "presentation/animation/LogoAnimation.h"

#include "engine/tween/Tw.h"

namespace {
constexpr eng::Vec2 kSwordStart{0, 200};
constexpr float kShieldTilt = 14;
}  // namespace

void LogoAnimation::ResetPositions() {
  if (_swordRight) _swordRight->SetAnchoredPosition(kSwordStart);
  if (_swordLeft) _swordLeft->SetAnchoredPosition(kSwordStart);
  if (_shield) _shield->SetLocalEulerAngles({0, 0, 0});
}

void LogoAnimation::OnEnable() {
  _animationSequence.Kill();
  ResetPositions();
  if (!_swordRight || !_swordLeft || !_shield) return;
  eng::Sequence s = eng::tw::NewSequence();
  s.Append(eng::tw::AnchorPos(*_swordRight, {0, 0}, _swordDuration).SetEase(_swordEase));
  s.Insert(_shieldDelay,
           eng::tw::RotateLocal(*_shield, {0, 0, kShieldTilt}, _shieldDuration).SetEase(_shieldEase));
  s.AppendInterval(0.5f);
  s.Append(eng::tw::AnchorPos(*_swordLeft, {0, 0}, _swordDuration).SetEase(_swordEase));
  // Counted from the start of the sequence: with the defaults 0.5 + 0.1 = 0.6 s, after the first
  // tilt has ended at 0.1 + 0.3 = 0.4 s.
  s.Insert(_swordDuration + _shieldDelay,
           eng::tw::RotateLocal(*_shield, {0, 0, -kShieldTilt}, _shieldDuration).SetEase(_shieldEase));
  // The callback holds its own Ref, so it can test whether the shield still exists when the
  // sequence ends.
  eng::Ref<eng::RectTransform> shield = _shield;
  s.OnComplete([shield] {
    if (shield) eng::tw::RotateLocal(*shield, {0, 0, 0}, 0.2f).SetEase(eng::Ease::InOutBack);
  });
  s.SetTarget(*this);
  _animationSequence = s;
}

void LogoAnimation::OnDisable() {
  _animationSequence.Kill();
  ResetPositions();
}
