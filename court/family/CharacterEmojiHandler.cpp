#include "court/family/CharacterEmojiHandler.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

void CharacterEmojiHandler::OnStart() {
  if (eng::SpriteRenderer* r = _emojiImage.Get()) r->SetEnabled(false);
}

void CharacterEmojiHandler::ShowEmoji(eng::AssetRef<eng::Sprite> selectedEmoji) {
  eng::SpriteRenderer* renderer = _emojiImage.Get();
  if (!selectedEmoji || !renderer) return;
  _emojiAnimation.Kill();
  eng::Transform& t = renderer->GetTransform();
  const eng::Vec3 s = t.LocalScale();
  const eng::Vec3 grown = s + eng::Vec3{_popScaleIncrease, _popScaleIncrease, _popScaleIncrease};
  eng::Ref<eng::SpriteRenderer> ref(renderer);
  _emojiAnimation = eng::tw::NewSequence();
  _emojiAnimation.AppendCallback([ref, selectedEmoji, s] {
    if (eng::SpriteRenderer* r = ref.Get()) {
      r->sprite = selectedEmoji;
      r->GetTransform().SetLocalScale(s);
      r->SetColor(eng::Color{1, 1, 1, 1});
      r->SetEnabled(true);
    }
  });
  _emojiAnimation.Append(eng::tw::Scale(t, grown, _popAnimationDuration).SetEase(eng::Ease::OutQuad));
  _emojiAnimation.Append(eng::tw::Scale(t, s, _popAnimationDuration).SetEase(eng::Ease::InQuad));
  _emojiAnimation.AppendInterval(_displayDuration - 2 * _popAnimationDuration);
  _emojiAnimation.Append(
      eng::tw::To(std::function<float()>([ref] { return ref.Get() ? ref.Get()->GetColor().a : 0.0f; }),
                  std::function<void(float)>([ref](float a) {
                    if (eng::SpriteRenderer* r = ref.Get()) r->SetColor(eng::Color{1, 1, 1, a});
                  }),
                  0.0f, 0.3f));
  _emojiAnimation.AppendCallback([ref] {
    if (eng::SpriteRenderer* r = ref.Get()) r->SetEnabled(false);
  });
  _emojiAnimation.SetTarget(Owner());
}
