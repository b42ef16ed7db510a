#pragma once
// The emoji that pops over a member after a decision card: it grows by half
// and back, stays, fades out and hides. A new emoji cuts the running one
// short and starts from the renderer's scale at that moment.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CharacterEmojiHandler : public eng::Component {
 public:
  static constexpr float kFadeDuration = 0.3f;

  eng::Ref<eng::SpriteRenderer> _emojiImage;
  float _displayDuration = 1.5f;
  float _popAnimationDuration = 0.2f;
  float _popScaleIncrease = 0.5f;

  // The renderer is hidden until an emoji is shown.
  void OnStart() override;
  void ShowEmoji(const eng::AssetRef<eng::Sprite>& selectedEmoji);
  bool IsPlaying() const { return _emojiAnimation.IsActive(); }

 private:
  eng::Sequence _emojiAnimation;
};
