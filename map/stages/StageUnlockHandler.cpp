/*
 * Keeps one stage's button, caption and arrow in step with the current level, and opens the next
 * stage when the button is pressed. UpdateUIState is the common refresh: enabling, owner changes,
 * level changes and a successful press all lead to it. On unlock, OnInfoButtonClicked raises the
 * level first and then runs the new level's events, which can hand over a land and start
 * tutorials. Subscriptions are made in OnStart and last until OnDestroy, so a handler disabled in
 * between still refreshes.
 */
#include "map/stages/StageUnlockHandler.h"

#include "core/neighbours/IMapTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "engine/render/SpriteRenderer.h"
#include "map/lands/LandManager.h"
#include "map/stages/StageQueries.h"
#include "presentation/labels/TextConverter.h"

namespace {

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

MapData* Map() {
  GameData* game = Game();
  return game ? game->Map.get() : nullptr;
}

using stages::ControlGroup;
using stages::CurrentLandLevel;

// A label with a TextConverter gets the text through it, so the converter's TextHolder matches
// what is shown; a plain label gets the string directly. A null text leaves the old caption.
void Caption(eng::TextLabel& label, const eng::AssetRef<TextSO>& text) {
  if (!text) return;
  if (auto* converter = label.GetComponent<TextConverter>()) {
    converter->TextHolder = text;
    converter->Refresh();
  } else {
    label.SetText(text->Text);
  }
}

}  // namespace

void StageUnlockHandler::OnCreate() {
  if (eng::SceneObject* arrow = _arrow.Get()) _arrowImage = arrow->GetComponent<eng::Image>();
}

void StageUnlockHandler::OnStart() {
  LandData::OnLandOwnerChanged->Add<&StageUnlockHandler::OnLandOwnerChanged>(this);
  MapData::OnLandLevelChanged->Add<&StageUnlockHandler::OnLandLevelChanged>(this);
  if (eng::Button* button = _infoButton.Get())
    button->OnClick.AddListener<&StageUnlockHandler::OnInfoButtonClicked>(this);
  _subscribed = true;
}

void StageUnlockHandler::OnDestroy() {
  // If OnStart never ran there is nothing to remove.
  if (!_subscribed) return;
  LandData::OnLandOwnerChanged->Remove<&StageUnlockHandler::OnLandOwnerChanged>(this);
  MapData::OnLandLevelChanged->Remove<&StageUnlockHandler::OnLandLevelChanged>(this);
  if (eng::Button* button = _infoButton.Get())
    button->OnClick.RemoveListener<&StageUnlockHandler::OnInfoButtonClicked>(this);
  _subscribed = false;
}

void StageUnlockHandler::OnEnable() {
  HandleCloudSpriteSorting();
  UpdateUIState();
  SetArrowVisibility();
}

void StageUnlockHandler::UpdateUIState() {
  eng::SceneObject* button = _infoButtonObject.Get();
  if (_selectedLevel != CurrentLandLevel()) {
    if (button) button->SetActive(false);
    return;
  }
  if (button) button->SetActive(true);
  const MapData* map = Map();
  // Without a loaded map this is false, so the explore caption is chosen and the arrow stays off.
  const bool canUpgrade = map && map->CanUpgradeLandLevel(_selectedLevel);
  if (eng::TextLabel* label = _infoButtonText.Get()) Caption(*label, canUpgrade ? unlockText : exploreText);
  SetArrowActive(canUpgrade);
}

void StageUnlockHandler::SetArrowActive(bool active) {
  if (eng::SceneObject* arrow = _arrow.Get())
    arrow->SetActive(active && _selectedLevel == CurrentLandLevel());
  // Runs after SetActive because SetArrowVisibility skips an arrow that is not active in the
  // hierarchy, and before the event so its listeners find the alpha already set.
  SetArrowVisibility();
  IStageUnlockHandler::OnArrowActiveChange->Raise();
}

void StageUnlockHandler::SetArrowVisibility() {
  const eng::SceneObject* arrow = _arrow.Get();
  eng::Image* image = _arrowImage.Get();
  if (!arrow || !image || !arrow->ActiveInHierarchy()) return;
  const GameData* game = Game();
  const bool villageActive = game && game->Tutorial && game->Tutorial->IsTycoonActive;
  // At stage 2, group 1 with IsTycoonActive false gives alpha 0; group 2, or any group once the
  // flag is true, gives 1. Only the alpha changes here: the arrow object stays active.
  const bool hidden = CurrentLandLevel() == LandLevel::Level2 && ControlGroup() != 2 && !villageActive;
  image->SetColor(eng::Color::White().WithAlpha(hidden ? 0.0f : 1.0f));
}

void StageUnlockHandler::OnInfoButtonClicked() {
  if (PopUpQuery::IsPopUpActive()) return;
  MapData* map = Map();
  if (!map) return;
  const LandLevel current = map->CurrentLandLevel;
  if (!map->CanUpgradeLandLevel(current)) {
    if (LandManager* lands = LandManager::RegisteredInstance()) lands->OnInfoPanelClicked();
    return;
  }
  const auto next = static_cast<LandLevel>(static_cast<int>(current) + 1);
  map->SetCurrentLandLevel(next);
  if (GameData* game = Game()) game->DiplomacyBalanceRatio = 1;
  TriggerStageUnlockEvents(next);
  // The level has moved on, so the handler of the stage just left hides its button here.
  UpdateUIState();
}

void StageUnlockHandler::OnLandOwnerChanged(std::int32_t /*landId*/) {
  UpdateUIState();
}

void StageUnlockHandler::OnLandLevelChanged(LandLevel /*level*/) {
  UpdateUIState();
}

void StageUnlockHandler::HandleCloudSpriteSorting() {
  int index = 0;
  // The false leaves out inactive sprites, which take no number; one switched on later keeps its
  // own order until the handler is enabled again.
  for (eng::SpriteRenderer* sprite : Owner().GetComponentsInChildren<eng::SpriteRenderer>(false))
    sprite->sortingOrder = kCloudSortingOrder + index++;
}

void StageUnlockHandler::TriggerStageUnlockEvents(LandLevel level) {
  IMapTutorialManager* tutorials = IMapTutorialManager::Current();
  // The level is the one just reached: going from 1 to 2 hands land 38 to BRIGHTWIND, while level
  // 3 changes no land and levels outside 2 to 4 do nothing.
  switch (level) {
    case LandLevel::Level2:
      SetLastLandOwner(38, KingdomFamily::BRIGHTWIND);
      TriggerStage2Tutorials();
      break;
    case LandLevel::Level3:
      TriggerStage3Tutorials();
      break;
    case LandLevel::Level4:
      SetLastLandOwner(88, KingdomFamily::DREADMIRE);
      if (tutorials) tutorials->StartStage4OpenTutorial();
      break;
    default:
      break;
  }
}

void StageUnlockHandler::SetLastLandOwner(int landId, KingdomFamily owner) {
  const LandManager* lands = LandManager::RegisteredInstance();
  if (!lands) return;
  for (ILand* land : lands->LandList())
    if (land && land->LandID() == landId) {
      land->ChangeLandOwner(owner, true, false);
      return;
    }
}

void StageUnlockHandler::TriggerStage2Tutorials() {
  IMapTutorialManager* tutorials = IMapTutorialManager::Current();
  if (!tutorials) return;
  // Group 2 gets the opening tutorial here and the tycoon one at stage 3; for the other groups it
  // is the reverse.
  if (ControlGroup() == 2)
    tutorials->StartStage2OpenTutorial();
  else
    tutorials->OnMapTycoonTutorialActivation();
}

void StageUnlockHandler::TriggerStage3Tutorials() {
  IMapTutorialManager* tutorials = IMapTutorialManager::Current();
  if (!tutorials) return;
  if (ControlGroup() == 2)
    tutorials->OnMapTycoonTutorialActivation();
  else
    tutorials->StartStage3OpenTutorial();
}
