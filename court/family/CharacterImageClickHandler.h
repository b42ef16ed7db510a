#pragma once
// A portrait button of the decision pop-up: a member's (or an enemy king's)
// portrait, name and age on its background; a tap opens the person's detail card.
#include <string>

#include "core/save/CharacterData.h"
#include "core/save/SaveTypes.h"
#include "court/family/Character.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class CharacterImageClickHandler : public eng::Component {
 public:
  eng::Ref<eng::Image> _characterIcon;
  eng::Ref<eng::Image> _bgSpriteRenderer;
  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::TextLabel> _nameTextShadow;
  eng::Ref<eng::TextLabel> _ageText;

  void DisplayCharacter(Character& character);
  void DisplayCharacter(const save::Ptr<CharacterData>& data);
  void PopulateUI(const std::string& name, int age, eng::AssetRef<eng::Sprite> icon, eng::Color bgColor);
  void SetTextWithShadow(const std::string& text);
  // Opens the detail card of the person shown.
  void OnClicked();

  Character* SelectedCharacter() const { return _selectedCharacter.Get(); }
  const save::Ptr<CharacterData>& SelectedData() const { return _selectedData; }

 private:
  eng::Ref<Character> _selectedCharacter;
  save::Ptr<CharacterData> _selectedData;
};
