#pragma once
// Tapping a member on the tree (family view only): the press shrinks the
// member and plays the click sound; a release over the same member opens its
// detail card.
#include <functional>

#include "core/save/CharacterData.h"
#include "core/save/SaveTypes.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Character;

class CharacterClickBehaviour : public eng::Component {
 public:
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kScaleDuration = 0.15f;

  // True from the press to the release of a member: camera input treats the
  // touch as no drag.
  static inline eng::ProcessStatic<bool> IsCharacterClicking{false};

  eng::Ref<Character> _myCharacter;
  // The object that scales on press.
  eng::Ref<eng::Transform> _parentTransform;
  // Shown when no live member is bound.
  save::Ptr<CharacterData> SelectedCharacter;

  void OnPointerDownOnCollider() override;
  void OnPointerUpOnCollider() override;

  // Opens the detail card of the bound member, or of SelectedCharacter.
  void ActivateCharacterCanvas();

 private:
  // The first collider hit by the main camera's ray through the pointer belongs to this object.
  bool FirstHitIsThis() const;

  eng::Tween scaleTween_;
};
