/*
 * Builds the lists from which the player picks a minister, a land owner or a new king, and
 * announces the choice. Each CreateFamily call starts with InitializeList, which clears the old
 * rows, the selection and the listeners of the two choice events, so a caller must subscribe after
 * building the list. A click on a row stores the member, closes the panel and raises the event;
 * the listeners then read the selected member, which closing does not clear. ActivateSelection
 * shows the panel and is a separate step.
 */
#include "court/selection/CharacterSelectionCanvasHandler.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "core/time/TimeManager.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "court/selection/CharacterDataHandler.h"
#include "engine/scene/SceneFunctions.h"

namespace {

// The first two children of Content are not rows and survive ResetContent, so fixed entries must
// stay in front of the created ones.
constexpr int kFixedEntries = 2;
// The land list is filled up to this many entries when the family offers fewer.
constexpr int kLandCandidates = 5;

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

// The living members of the family in list order.
std::vector<Character*> FamilyMembers() {
  // Nodes without a Character are left out, but IsDead is not tested here, so each caller has to
  // test it.
  std::vector<Character*> members;
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (!tree) return members;
  for (const eng::Ref<Node>& ref : tree->FamilyList()) {
    const Node* node = ref.Get();
    if (Character* member = node ? node->GetComponent<Character>() : nullptr) members.push_back(member);
  }
  return members;
}

// Without minister data nobody counts as holding a post, so this test then excludes no one.
bool HoldsPost(const Character& member) {
  const GameData* game = Game();
  return game && game->Minister && game->Minister->IsAssignedMinister(member.GetNodeData().get());
}

bool HoldsLand(const Character& member) {
  const GameData* game = Game();
  return game && game->Map && game->Map->IsAssignedOnLand(member.GetNodeData().get());
}

// Game time runs again in the family view, as after a decision card.
void ResumeGameTime() {
  const GameStateManager* states = GameStateManager::Instance();
  if (!states || !states->CheckGameState(GameStates::TREE_VIEW)) return;
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->PlayTime();
}

}  // namespace

void CharacterSelectionCanvasHandler::ActivateSelection() {
  const auto& remote = GlobalVariables::RemoteConfig.Get();
  // Control group 0, or no remote config at all, hides both rewarded entries.
  const bool rewarded = remote && remote->DefaultControlGroup != 0;
  if (eng::SceneObject* entry = rvLandlordUI.Get()) entry->SetActive(rewarded);
  if (eng::SceneObject* slot = rvemptyslot.Get()) slot->SetActive(rewarded);
  if (eng::SceneObject* panel = _panelObject.Get()) panel->SetActive(true);
}

void CharacterSelectionCanvasHandler::CloseSelectionPanel() {
  if (eng::SceneObject* panel = _panelObject.Get()) panel->SetActive(false);
  ResetContent();
}

bool CharacterSelectionCanvasHandler::IsOpen() const {
  const eng::SceneObject* panel = _panelObject.Get();
  // Tests the whole hierarchy, so a panel under an inactive parent counts as closed even if it is
  // active itself.
  return panel && panel->ActiveInHierarchy();
}

void CharacterSelectionCanvasHandler::SetTitleText(const eng::AssetRef<TextSO>& title) {
  const std::string text = title ? title->Text : std::string();
  if (eng::TextLabel* label = _titleText.Get()) label->SetText(text);
  if (eng::TextLabel* shadow = _titleTextShadow.Get()) shadow->SetText(text);
}

void CharacterSelectionCanvasHandler::ResetContent() {
  eng::Transform* content = Content.Get();
  if (!content) return;
  // Works on a copy of the child list, from the back. With five children, indices 4, 3 and 2 are
  // destroyed; with two or fewer, none.
  const std::vector<eng::Transform*> children = content->Children();
  for (int i = static_cast<int>(children.size()) - 1; i >= kFixedEntries; --i)
    eng::Destroy(children[static_cast<std::size_t>(i)]->Owner());
}

void CharacterSelectionCanvasHandler::InitializeList(const eng::AssetRef<TextSO>& title,
                                                     bool showExitButton) {
  _selectedCharacter.Reset();
  // Listeners of the previous list must go, or an old request would also receive the new choice.
  OnDataHandlerClick->RemoveAll();
  OnNewKingSelected->RemoveAll();
  _characterItemCounter = 0;
  if (eng::SceneObject* exit = _exitObject.Get()) exit->SetActive(showExitButton);
  // Always the opposite of the exit button: exactly one of the two objects is switched on.
  if (eng::SceneObject* hidden = _invisibilityObject.Get()) hidden->SetActive(!showExitButton);
  SetTitleText(title);
  ResetContent();
}

CharacterDataHandler* CharacterSelectionCanvasHandler::CreateCharacterItem(Character& character) {
  if (!CharacterDataPrefab || !CharacterDataPrefab->IsValid() || !Content) return nullptr;
  eng::SceneObject& entry = eng::Instantiate(*CharacterDataPrefab, Content.Get());
  auto* handler = entry.GetComponent<CharacterDataHandler>();
  if (!handler) return nullptr;
  // Replaces whatever panel the row's OnCreate may have found, so that the click reports to the
  // panel that built the row.
  handler->_characterSelectionCanvasHandler = this;
  handler->SetCharacterData(&character);
  SetCharacterItemBackground(*handler);
  return handler;
}

void CharacterSelectionCanvasHandler::SetCharacterItemBackground(CharacterDataHandler& handler) {
  if (_characterBGSpriteList.empty()) return;
  // Cycles through the sprites: with two of them, rows get 0, 1, 0, 1. InitializeList resets the
  // counter, so each list starts with the first sprite.
  const auto at = static_cast<std::size_t>(_characterItemCounter) % _characterBGSpriteList.size();
  handler.SetBG(_characterBGSpriteList[at]);
  ++_characterItemCounter;
}

void CharacterSelectionCanvasHandler::CreatePickEntry(Character& member) {
  CharacterDataHandler* entry = CreateCharacterItem(member);
  if (!entry) return;
  // The calls capture the panel and not the row, because closing the panel destroys its rows. The
  // panel is closed before the event is raised.
  entry->AddToButton([this] { CloseSelectionPanel(); });
  entry->AddToButton([this] { RaiseDataHandler(); });
}

void CharacterSelectionCanvasHandler::CreateKingEntry(Character& member, bool resume) {
  CharacterDataHandler* entry = CreateCharacterItem(member);
  if (!entry) return;
  entry->AddToButton([this] { CloseSelectionPanel(); });
  entry->AddToButton([this] { RaiseKingSelection(); });
  if (resume) entry->AddToButton([] { ResumeGameTime(); });
}

void CharacterSelectionCanvasHandler::CreateFamilyListForMinister() {
  InitializeList(_ministerText, true);
  for (Character* member : FamilyMembers()) {
    // The king is excluded here, while the land list lets him through.
    if (HoldsPost(*member) || !member->CanBeAssigned() || member->IsDead || member->IsKing()) continue;
    CreatePickEntry(*member);
  }
  // Only an empty container (no fixed entries either) offers the ruler.
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (Content && Content->ChildCount() == 0 && tree)
    if (Character* king = tree->GetKingCharacter()) CreatePickEntry(*king);
}

void CharacterSelectionCanvasHandler::CreateFamilyListForLand() {
  InitializeList(_landOwnerText, true);
  int candidates = 0;
  for (Character* member : FamilyMembers()) {
    if (HoldsLand(*member) || !member->CanBeAssigned() || member->IsDead) continue;
    CreatePickEntry(*member);
    ++candidates;
  }
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  GameData* game = Game();
  if (!tree || !game || !game->Map) return;
  const std::vector<eng::Ref<Character>>& pool = tree->FakeNodeList();
  for (int i = candidates; i < kLandCandidates && !pool.empty(); ++i) {
    // The counter lives in the map data, so the next list goes on where this one stopped. With two
    // family candidates, a pool of four and the counter at 3, the loop runs three times, takes
    // owners 3, 0 and 1 and leaves the counter at 6. An empty reference adds no row but still uses
    // up its turn.
    const auto at = static_cast<std::size_t>(game->Map->LandOwnerCounter) % pool.size();
    if (Character* owner = pool[at].Get()) CreatePickEntry(*owner);
    ++game->Map->LandOwnerCounter;
  }
}

void CharacterSelectionCanvasHandler::CreateFamilySelectKing() {
  // No exit button: the player can leave this list only by choosing.
  InitializeList(_kingText, false);
  bool any = false;
  for (Character* member : FamilyMembers()) {
    if (!member->CanBeAssigned() || member->IsDead) continue;
    any = true;
    CreateKingEntry(*member, true);
  }
  if (!any) HandleNoEligibleHeirs();
}

void CharacterSelectionCanvasHandler::HandleNoEligibleHeirs() {
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  // A missing tree is treated like a family with no one left: the level fails and the panel
  // closes.
  if (!tree || tree->IsAllDead()) {
    if (GameStateManager* states = GameStateManager::Instance()) states->ChangeState(GameStates::LEVEL_FAIL);
    CloseSelectionPanel();
    return;
  }
  Character* oldest = nullptr;
  // CanBeAssigned is ignored here, so a living member whom the normal list refused can still
  // inherit. The strict comparison keeps the first of equals: ages 3, 9, 9 give the first 9.
  for (Character* member : FamilyMembers())
    if (!member->IsDead && (!oldest || member->Age > oldest->Age)) oldest = member;
  // Passes false for resume, so choosing this heir does not restart game time from here.
  if (oldest) CreateKingEntry(*oldest, false);
}

void CharacterSelectionCanvasHandler::RaiseDataHandler() {
  OnDataHandlerClick->Raise();
}

void CharacterSelectionCanvasHandler::RaiseKingSelection() {
  // Counted before the event is raised, so listeners already see the new king's number.
  if (GameData* game = Game()) ++game->KingCount;
  OnNewKingSelected->Raise();
}

void CharacterSelectionCanvasHandler::RaisRVMinisterHandler() {
  // Closes without a selected row. InitializeList does not clear onRVMinisterAdded, so its
  // listeners stay from one list to the next.
  CloseSelectionPanel();
  onRVMinisterAdded->Raise();
}
