#pragma once
// The emoji that pops over a member after a decision card's result: it
// grows and shrinks back, stays a moment and fades out.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CharacterEmojiHandler : public eng::Component {
 public:
  eng::Ref<eng::SpriteRenderer> _emojiImage;
  float _displayDuration = 1.5f;
  float _popAnimationDuration = 0.2f;
  float _popScaleIncrease = 0.5f;

  // Nothing without an emoji or a renderer; a new emoji restarts the animation
  // from the renderer's current scale.
  void ShowEmoji(eng::AssetRef<eng::Sprite> selectedEmoji);

  void OnStart() override;

 private:
  eng::Sequence _emojiAnimation;
};
