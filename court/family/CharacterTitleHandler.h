#pragma once
// The two badges above a member: the crown of the ruler and the badge of a
// cabinet post.
#include "court/family/CharacterTitles.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

class CharacterTitleHandler : public eng::Component {
 public:
  eng::Ref<eng::SpriteRenderer> _kingIcon;
  eng::Ref<eng::SpriteRenderer> _ministerIcon;

  // Hides both badges, then shows the kind's badge (the crown for King, the
  // post badge otherwise) with its sprite when isActive; a kind without a
  // sprite stays hidden.
  void SetIcon(TitleType selectedType, bool isActive);
};
