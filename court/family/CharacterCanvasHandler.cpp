#include "court/family/CharacterCanvasHandler.h"

#include <string>

#include "court/family/Character.h"

void CharacterCanvasHandler::ActivateCanvas(Character& selectedCharacter) {
  if (IsShown()) return;
  _selectedCharacter = &selectedCharacter;
  _selectedCharacterData = nullptr;
  if (eng::TextLabel* name = _nameText.Get()) name->SetText(selectedCharacter.Name);
  if (eng::TextLabel* age = _ageText.Get()) age->SetText(std::to_string(selectedCharacter.Age));
  SetObjectActive(true);
}

void CharacterCanvasHandler::ActivateCanvas(const save::Ptr<CharacterData>& selectedCharacterData) {
  if (IsShown() || !selectedCharacterData) return;
  _selectedCharacter = nullptr;
  _selectedCharacterData = selectedCharacterData;
  const std::string name = selectedCharacterData->Name.value_or("");
  if (eng::TextLabel* label = _nameText.Get()) label->SetText(name.substr(0, name.find(' ')));
  if (eng::TextLabel* age = _ageText.Get()) age->SetText("");
  SetObjectActive(true);
}

void CharacterCanvasHandler::CloseCanvas() {
  SetObjectActive(false);
}

void CharacterCanvasHandler::SetObjectActive(bool isActive) {
  if (eng::SceneObject* card = _characterObject.Get()) card->SetActive(isActive);
}

bool CharacterCanvasHandler::IsShown() const {
  const eng::SceneObject* card = _characterObject.Get();
  return card && card->ActiveSelf();
}
