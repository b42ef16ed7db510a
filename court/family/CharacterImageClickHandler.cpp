#include "court/family/CharacterImageClickHandler.h"

#include "court/family/AgeClass.h"
#include "court/family/CharacterCanvasHandler.h"
#include "court/portraits/IconGenerator.h"

void CharacterImageClickHandler::DisplayCharacter(Character& character) {
  _selectedCharacter = &character;
  _selectedData = nullptr;
  PopulateUI(character.Name, character.Age, character.GetIcon(), character.GetBGColor());
}

void CharacterImageClickHandler::DisplayCharacter(const save::Ptr<CharacterData>& data) {
  _selectedCharacter.Reset();
  _selectedData = data;
  if (!data) return;
  eng::AssetRef<eng::Sprite> icon;
  if (const IconGenerator* icons = IconGenerator::RegisteredInstance())
    if (const IconGenerator::IconRef set = icons->GetIconByIndex(data->IconIndex, data->IsMale))
      icon = set->SpriteFor(AgeClassOf(data->Age));
  const std::string name = data->Name.value_or("");
  PopulateUI(name.substr(0, name.find(' ')), data->Age, icon,
             data->IsMale ? Character::kMaleBGColor : Character::kFemaleBGColor);
}

void CharacterImageClickHandler::PopulateUI(const std::string& name, int age, eng::AssetRef<eng::Sprite> icon,
                                            eng::Color bgColor) {
  SetTextWithShadow(name);
  if (eng::TextLabel* label = _ageText.Get()) label->SetText(std::to_string(age));
  if (eng::Image* image = _characterIcon.Get()) image->SetSprite(std::move(icon));
  if (eng::Image* bg = _bgSpriteRenderer.Get()) bg->SetColor(bgColor);
}

void CharacterImageClickHandler::SetTextWithShadow(const std::string& text) {
  if (eng::TextLabel* label = _nameText.Get()) label->SetText(text);
  if (eng::TextLabel* shadow = _nameTextShadow.Get()) shadow->SetText(text);
}

void CharacterImageClickHandler::OnClicked() {
  CharacterCanvasHandler* card = CharacterCanvasHandler::RegisteredInstance();
  if (!card) return;
  if (Character* member = _selectedCharacter.Get())
    card->ActivateCanvas(*member);
  else if (_selectedData)
    card->ActivateCanvas(_selectedData);
}
