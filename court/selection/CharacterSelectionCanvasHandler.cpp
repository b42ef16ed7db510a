#include "court/selection/CharacterSelectionCanvasHandler.h"

#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "court/actions/ActionManager.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/ui/Button.h"

void CharacterSelectionCanvasHandler::ActivateSelection() {
  if (eng::SceneObject* panel = _panelObject.Get()) panel->SetActive(true);
}

void CharacterSelectionCanvasHandler::CloseSelectionPanel() {
  if (eng::SceneObject* panel = _panelObject.Get()) panel->SetActive(false);
  ResetContent();
}

bool CharacterSelectionCanvasHandler::IsOpen() const {
  const eng::SceneObject* panel = _panelObject.Get();
  return panel && panel->ActiveInHierarchy();
}

void CharacterSelectionCanvasHandler::ResetContent() {
  eng::Transform* content = Content.Get();
  if (!content) return;
  const std::vector<eng::Transform*> children = content->Children();
  for (eng::Transform* child : children) eng::Destroy(child->Owner());
}

void CharacterSelectionCanvasHandler::SetTitleText(const eng::AssetRef<TextSO>& title) {
  const std::string text = title ? title->Text : std::string();
  if (eng::TextLabel* label = _titleText.Get()) label->SetText(text);
  if (eng::TextLabel* shadow = _titleTextShadow.Get()) shadow->SetText(text);
}

void CharacterSelectionCanvasHandler::InitializeList(const eng::AssetRef<TextSO>& title,
                                                     bool showExitButton) {
  _selectedCharacter.Reset();
  OnNewKingSelected->RemoveAll();
  if (eng::SceneObject* exit = _exitObject.Get()) exit->SetActive(showExitButton);
  if (eng::SceneObject* hidden = _invisibilityObject.Get()) hidden->SetActive(!showExitButton);
  SetTitleText(title);
  ResetContent();
}

void CharacterSelectionCanvasHandler::CreateCharacterItem(Character& member, std::function<void()> then) {
  if (!CharacterDataPrefab || !CharacterDataPrefab->IsValid() || !Content) return;
  eng::SceneObject& entry = eng::Instantiate(*CharacterDataPrefab, Content.Get());
  entry.SetName("Member " + member.Name);
  if (auto* label = entry.GetComponentInChildren<eng::TextLabel>(true))
    label->SetText(member.Name + " " + member.Surname + ", " + std::to_string(member.Age));
  auto* button = entry.GetComponentInChildren<eng::Button>(true);
  if (!button) return;
  eng::Ref<Character> ref(member);
  button->OnClick.AddListener([this, ref, then = std::move(then)] {
    Character* picked = ref.Get();
    if (!picked) return;
    _selectedCharacter = picked;
    then();
  });
}

void CharacterSelectionCanvasHandler::CreateFamilySelectKing() {
  InitializeList(_kingText, false);
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (!tree) return;
  bool any = false;
  for (const eng::Ref<Node>& ref : tree->FamilyList()) {
    Node* node = ref.Get();
    Character* member = node ? node->GetComponent<Character>() : nullptr;
    if (!member || member->IsDead || !member->CanBeAssigned()) continue;
    any = true;
    CreateCharacterItem(*member, [this] {
      CloseSelectionPanel();
      RaiseKingSelection();
      if (ActionManager* actions = ActionManager::RegisteredInstance()) actions->ResumeGameTime();
    });
  }
  if (!any) HandleNoEligibleHeirs();
}

void CharacterSelectionCanvasHandler::HandleNoEligibleHeirs() {
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (!tree || tree->IsAllDead()) {
    if (GameStateManager* states = GameStateManager::Instance()) states->ChangeState(GameStates::LEVEL_FAIL);
    CloseSelectionPanel();
    return;
  }
  Character* oldest = nullptr;
  for (const eng::Ref<Node>& ref : tree->FamilyList()) {
    Node* node = ref.Get();
    Character* member = node ? node->GetComponent<Character>() : nullptr;
    if (member && !member->IsDead && (!oldest || member->Age > oldest->Age)) oldest = member;
  }
  if (!oldest) return;
  CreateCharacterItem(*oldest, [this] {
    CloseSelectionPanel();
    RaiseKingSelection();
  });
}

void CharacterSelectionCanvasHandler::RaiseKingSelection() {
  if (const auto& game = GlobalVariables::GameData.Get()) ++game->KingCount;
  OnNewKingSelected->Raise();
}
