#pragma once
// The panel on which the player picks a family member: for a cabinet post,
// for the landlord of a map land, or for the throne after the ruler died.
// Each fill starts from a reset list (the first two children of Content,
// the rewarded landlord entry and its slot, stay) and a reset subscriber
// list; the caller shows the panel first and subscribes after filling. A
// pick stores the member (SelectedCharacter, kept until the next fill) and
// raises OnDataHandlerClick (post, land) or, after raising the king count,
// OnNewKingSelected (throne).
#include <functional>
#include <vector>

#include "core/singleton/Singleton.h"
#include "court/family/Character.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class CharacterDataHandler;

class CharacterSelectionCanvasHandler : public Singleton<CharacterSelectionCanvasHandler> {
 public:
  // A rewarded landlord was taken.
  static inline eng::ProcessStatic<eng::Event<>> onRVMinisterAdded{};
  // A member was picked for a post or a land.
  static inline eng::ProcessStatic<eng::Event<>> OnDataHandlerClick{};
  // A member was picked as the new ruler.
  static inline eng::ProcessStatic<eng::Event<>> OnNewKingSelected{};

  // The panel object shown while a choice is open.
  eng::Ref<eng::SceneObject> _panelObject;
  // The rewarded landlord entry and its empty slot (the first two children of Content).
  eng::Ref<eng::SceneObject> rvLandlordUI;
  eng::Ref<eng::SceneObject> rvemptyslot;
  eng::Ref<eng::Transform> Content;
  // One entry: a CharacterDataHandler.
  eng::AssetRef<eng::ObjectTemplate> CharacterDataPrefab;
  eng::Ref<eng::TextLabel> _titleText;
  eng::Ref<eng::TextLabel> _titleTextShadow;
  eng::Ref<eng::SceneObject> _exitObject;
  // Shown instead of the close button when the panel has no way out.
  eng::Ref<eng::SceneObject> _invisibilityObject;
  eng::AssetRef<TextSO> _ministerText;
  eng::AssetRef<TextSO> _kingText;
  eng::AssetRef<TextSO> _landOwnerText;
  // Entry backgrounds, used in turn.
  std::vector<eng::AssetRef<eng::Sprite>> _characterBGSpriteList;
  // Entries made since the list was initialised.
  int _characterItemCounter = 0;

  Character* SelectedCharacter() const { return _selectedCharacter.Get(); }
  void SetSelectedCharacter(Character* member) { _selectedCharacter = member; }

  // Shows the panel, with the rewarded landlord entry and its slot only when
  // the A/B group is not 0.
  void ActivateSelection();
  // Hides the panel and clears the list.
  void CloseSelectionPanel();
  bool IsOpen() const;

  // Members who may take a post: teenagers and older, alive, holding no
  // post, not the ruler.
  void CreateFamilyListForMinister();
  // Members who may hold a land (teenagers and older, alive, landlord of no
  // land), topped up to five with the fake land owners in turn
  // (GameData.Map.LandOwnerCounter).
  void CreateFamilyListForLand();
  // Members who may reign (teenagers and older, alive), no way out; with
  // nobody eligible HandleNoEligibleHeirs.
  void CreateFamilySelectKing();
  // Nobody alive: the reign is lost. Otherwise the oldest living member
  // (babies and children too; the first of equal ages) is the only entry.
  void HandleNoEligibleHeirs();

  void RaiseDataHandler();
  // The king count rises by one, then OnNewKingSelected.
  void RaiseKingSelection();
  // The rewarded landlord was earned: the panel closes and onRVMinisterAdded is raised.
  void RaisRVMinisterHandler();

  void SetTitleText(const eng::AssetRef<TextSO>& title);
  // Destroys every child of Content but the first two.
  void ResetContent();
  void InitializeList(const eng::AssetRef<TextSO>& title, bool showExitButton);
  // A new entry for the member; null when the entry cannot be made.
  CharacterDataHandler* CreateCharacterItem(Character& character);
  // The entry gets the next background of the list in turn.
  void SetCharacterItemBackground(CharacterDataHandler& handler);

 private:
  // An entry whose click (after selecting its member) closes the panel and raises OnDataHandlerClick.
  void CreatePickEntry(Character& member);
  // An entry whose click closes the panel, raises the king selection and, when `resume`, resumes game time.
  void CreateKingEntry(Character& member, bool resume);

  eng::Ref<Character> _selectedCharacter;
};
