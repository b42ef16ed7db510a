#pragma once
// A portrait button on the pop-ups: a member's (or a kingdom king's record's)
// portrait on the sex colour with name and age. Pressing it plays the click
// sound and shrinks it a little; releasing it grows it back and opens the
// person's detail card.
#include <string>

#include "core/save/CharacterData.h"
#include "core/save/SaveTypes.h"
#include "court/family/Character.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

class CharacterImageClickHandler : public eng::Selectable {
 public:
  static constexpr eng::Color kMaleColor{0.408f, 0.682f, 0.741f, 1};
  static constexpr eng::Color kFemaleColor{0.89f, 0.674f, 0.361f, 1};

  eng::Ref<eng::Image> _characterIcon;
  eng::Ref<eng::Image> _bgSpriteRenderer;
  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::TextLabel> _nameTextShadow;
  eng::Ref<eng::TextLabel> _ageText;
  float _normalScale = 0.6f;
  float _pressedScale = 0.55f;
  float _animationDuration = 0.15f;

  Character* SelectedCharacter() const { return _selectedCharacter.Get(); }
  const save::Ptr<CharacterData>& SelectedData() const { return _selectedData; }

  // The portrait takes pointer hits; the button rests at its normal scale.
  void OnStart() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

  // Binds the member (nothing for none): name, age, its current portrait and the sex colour.
  void DisplayCharacter(Character* character);
  // Binds the record (nothing for none): the first word of its name, its
  // age, the old-age portrait of its set and the sex colour.
  void DisplayCharacter(const save::Ptr<CharacterData>& data);
  void PopulateUI(const std::string& name, const std::string& age, const eng::AssetRef<eng::Sprite>& icon,
                  eng::Color bgColor);
  // The name and its shadow.
  void SetTextWithShadow(const std::string& text);

 private:
  void ScaleTo(float scale);

  eng::Ref<Character> _selectedCharacter;
  save::Ptr<CharacterData> _selectedData;
  eng::Tween scaleTween_;
};
