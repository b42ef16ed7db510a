#pragma once
// One row of the member selection list: the member's portrait on its
// background colour, name, age, three attributes and income per second. Its
// button first makes the row's member the panel's selected member (bound in
// the creation step, ahead of every listener the list adds).
#include <functional>

#include "court/family/Character.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class CharacterSelectionCanvasHandler;

class CharacterDataHandler : public eng::Component {
 public:
  static constexpr const char* kPositiveIncomeColor = "#97E854";
  static constexpr const char* kNegativeIncomeColor = "#E3635F";

  eng::Ref<eng::Image> IconImage;
  eng::Ref<eng::Image> IconBGImage;
  eng::Ref<eng::TextLabel> NameText;
  eng::Ref<eng::TextLabel> AgeText;
  eng::Ref<eng::TextLabel> IQText;
  eng::Ref<eng::TextLabel> InfluenceText;
  eng::Ref<eng::TextLabel> MilitaryText;
  eng::Ref<eng::TextLabel> IncomeText;
  eng::Ref<eng::TextLabel> IncomeShadowText;
  eng::Ref<eng::Button> CharacterButton;
  eng::Ref<CharacterSelectionCanvasHandler> _characterSelectionCanvasHandler;

  Character* GetCharacter() const { return _character.Get(); }

  // Finds the selection panel and binds SelectThisCharacter to the button.
  void OnCreate() override;

  // No member: the warning "SetCharacterData was called with a null
  // character." and the row hides. Otherwise the member is shown.
  void SetCharacterData(Character* character);
  void AddToButton(std::function<void()> call);
  // The button's image takes the sprite.
  void SetBG(const eng::AssetRef<eng::Sprite>& selectedSprite);
  // The row's member becomes the panel's selected member.
  void SelectThisCharacter();

 private:
  // The member's income per second; a fake land owner, who has no income
  // source, shows a number from 5 to 19 drawn for the display.
  void SetIncomeDisplay();
  void SetGenerateText(int incomeValue, eng::TextLabel& text, const char* colorCodePos,
                       const char* colorCodeNeg);

  eng::Ref<Character> _character;
  bool bound_ = false;
};
