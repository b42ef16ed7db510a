#pragma once
// The panel on which the player picks a family member, here for the throne
// after the ruler died: one entry per living member old enough to reign
// (teenagers and older), no way out; with nobody eligible the oldest living
// member is offered, and with nobody alive the game is lost. A pick raises
// the king count and OnNewKingSelected, after which the decision engine
// crowns the member.
#include "core/singleton/Singleton.h"
#include "court/family/Character.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class CharacterSelectionCanvasHandler : public Singleton<CharacterSelectionCanvasHandler> {
 public:
  // A member was picked as the new ruler.
  static inline eng::ProcessStatic<eng::Event<>> OnNewKingSelected{};

  // The panel object shown while a choice is open.
  eng::Ref<eng::SceneObject> _panelObject;
  // The list container; entries are its children.
  eng::Ref<eng::Transform> Content;
  // One entry: a button whose first label shows the member.
  eng::AssetRef<eng::ObjectTemplate> CharacterDataPrefab;
  eng::Ref<eng::TextLabel> _titleText;
  eng::Ref<eng::TextLabel> _titleTextShadow;
  eng::Ref<eng::SceneObject> _exitObject;
  eng::Ref<eng::SceneObject> _invisibilityObject;
  eng::AssetRef<TextSO> _kingText;

  Character* SelectedCharacter() const { return _selectedCharacter.Get(); }

  void ActivateSelection();
  void CloseSelectionPanel();
  bool IsOpen() const;
  void CreateFamilySelectKing();
  // The king count rises by one, then OnNewKingSelected.
  void RaiseKingSelection();
  void HandleNoEligibleHeirs();

  void ResetContent();
  void InitializeList(const eng::AssetRef<TextSO>& title, bool showExitButton);
  void SetTitleText(const eng::AssetRef<TextSO>& title);

 private:
  // An entry for the member; its click selects it and runs `then`.
  void CreateCharacterItem(Character& member, std::function<void()> then);

  eng::Ref<Character> _selectedCharacter;
};
