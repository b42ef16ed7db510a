/*
 * Plays a member's emoji as one tween sequence on a single renderer: set up, grow, shrink, hold,
 * fade, hide. The callbacks hold a Ref and check it at each step, because the renderer may be gone
 * by the time they run.
 */
#include "court/family/CharacterEmojiHandler.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

void CharacterEmojiHandler::OnStart() {
  if (eng::SpriteRenderer* renderer = _emojiImage.Get()) renderer->SetEnabled(false);
}

void CharacterEmojiHandler::ShowEmoji(const eng::AssetRef<eng::Sprite>& selectedEmoji) {
  eng::SpriteRenderer* renderer = _emojiImage.Get();
  // Checked before the kill, so a call without a sprite leaves the running emoji alone.
  if (!selectedEmoji || !renderer) return;
  _emojiAnimation.Kill();
  eng::Transform& t = renderer->GetTransform();
  const eng::Vec3 scale = t.LocalScale();
  const eng::Ref<eng::SpriteRenderer> ref(*renderer);
  // The pop counts towards the display time: 1.5 - 2 * 0.2 leaves 1.1 seconds of hold. The 0.3
  // second fade comes on top, 1.8 in all.
  const float hold = _displayDuration - 2 * _popAnimationDuration;
  _emojiAnimation = eng::tw::NewSequence();
  _emojiAnimation.AppendCallback([ref, selectedEmoji, scale] {
    eng::SpriteRenderer* r = ref.Get();
    if (!r) return;
    r->sprite = selectedEmoji;
    r->SetEnabled(true);
    r->GetTransform().SetLocalScale(scale);
    // An emoji cut short while fading leaves a lowered alpha, so full opacity is restored here.
    r->SetColor(eng::Color{1, 1, 1, 1});
  });
  const eng::Vec3 grown = scale + eng::Vec3{_popScaleIncrease, _popScaleIncrease, _popScaleIncrease};
  _emojiAnimation.Append(eng::tw::Scale(t, grown, _popAnimationDuration).SetEase(eng::Ease::OutQuad));
  _emojiAnimation.Append(eng::tw::Scale(t, scale, _popAnimationDuration).SetEase(eng::Ease::InQuad));
  _emojiAnimation.AppendInterval(hold);
  _emojiAnimation.Append(
      eng::tw::To(std::function<float()>([ref] { return ref.Get() ? ref.Get()->GetColor().a : 0.0f; }),
                  std::function<void(float)>([ref](float a) {
                    if (eng::SpriteRenderer* r = ref.Get()) {
                      eng::Color c = r->GetColor();
                      c.a = a;
                      r->SetColor(c);
                    }
                  }),
                  0.0f, kFadeDuration));
  _emojiAnimation.AppendCallback([ref] {
    if (eng::SpriteRenderer* r = ref.Get()) r->SetEnabled(false);
  });
  _emojiAnimation.SetTarget(*this);
}
