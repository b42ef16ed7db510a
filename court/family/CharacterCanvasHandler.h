#pragma once
// The detail card of one person, opened by tapping a member on the tree:
// the person's name and age, and a close button.
#include "core/save/CharacterData.h"
#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"
#include "court/family/Character.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class CharacterCanvasHandler : public Singleton<CharacterCanvasHandler> {
 public:
  eng::Ref<eng::SceneObject> _characterObject;
  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::TextLabel> _ageText;

  Character* SelectedCharacter() const { return _selectedCharacter.Get(); }
  const save::Ptr<CharacterData>& SelectedCharacterData() const { return _selectedCharacterData; }

  // Nothing while the card is shown; otherwise fills it and shows it.
  void ActivateCanvas(Character& selectedCharacter);
  void ActivateCanvas(const save::Ptr<CharacterData>& selectedCharacterData);
  void CloseCanvas();
  void SetObjectActive(bool isActive);
  bool IsShown() const;

 private:
  eng::Ref<Character> _selectedCharacter;
  save::Ptr<CharacterData> _selectedCharacterData;
};
