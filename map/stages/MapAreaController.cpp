/*
 * Switches the map between two positions as the game state changes, hides the texts of stages
 * already passed, and turns each resource generation event into castle texts, income and
 * population. The two event subscriptions live from OnEnable to OnDisable, tracked by _subscribed,
 * while the registration as IMapAreaController lasts from OnCreate to OnDestroy. Focus button and
 * arrow are looked up at each call, so they follow the current stage.
 */
#include "map/stages/MapAreaController.h"

#include "core/neighbours/ICastleTextHandler.h"
#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/save/MapData.h"
#include "core/state/GameStateManager.h"
#include "court/actions/ActionManager.h"
#include "map/lands/Land.h"
#include "map/lands/LandManager.h"
#include "map/stages/StageQueries.h"

using stages::CurrentLandLevel;

void MapAreaController::OnCreate() {
  IMapAreaController::Register(*this, *this);
  GetTransform().SetPosition(_passivePosition);
}

void MapAreaController::OnDestroy() {
  // Drops the event subscriptions if they are still held; after an earlier disable _subscribed is
  // false and this does nothing.
  OnDisable();
  IMapAreaController::Unregister(this);
  GameStateDependency::OnDestroy();
}

void MapAreaController::OnEnable() {
  if (!_subscribed) {
    MapData::OnLandLevelChanged->Add<&MapAreaController::OnLandLevelChanged>(this);
    ActionManager::OnMapResourceGeneration->Add<&MapAreaController::OnMapResourceGeneration>(this);
    _subscribed = true;
  }
  // Level changes raised while disabled were not heard, so the texts are brought up to date here.
  OnLandLevelChanged(CurrentLandLevel());
  const GameStateManager* states = GameStateManager::Instance();
  if (states && states->CheckGameState(GameStates::MAP_VIEW)) GetTransform().SetPosition(_activePosition);
}

void MapAreaController::OnDisable() {
  if (!_subscribed) return;
  MapData::OnLandLevelChanged->Remove<&MapAreaController::OnLandLevelChanged>(this);
  ActionManager::OnMapResourceGeneration->Remove<&MapAreaController::OnMapResourceGeneration>(this);
  _subscribed = false;
}

void MapAreaController::OnStateChangeCallback(GameStates state) {
  GetTransform().SetPosition(state == GameStates::MAP_VIEW ? _activePosition : _passivePosition);
}

void MapAreaController::OnLandLevelChanged(LandLevel level) {
  // At level 2 the stage 1 text hides while those of stages 2, 3 and 4 show.
  for (const StageTutorials& stage : _stageTutorials)
    if (eng::SceneObject* text = stage.StageText.Get())
      text->SetActive(static_cast<int>(stage.StageLevel) >= static_cast<int>(level));
}

const StageTutorials* MapAreaController::FindStage(LandLevel level) const {
  for (const StageTutorials& stage : _stageTutorials)
    if (stage.StageLevel == level) return &stage;
  return nullptr;
}

eng::SceneObject* MapAreaController::GetActiveFocusButton() const {
  const StageTutorials* stage = FindStage(CurrentLandLevel());
  return stage ? stage->FocusButton.Get() : nullptr;
}

eng::SceneObject* MapAreaController::GetActiveTutorialArrow() const {
  const StageTutorials* stage = FindStage(CurrentLandLevel());
  return stage ? stage->TutorialArrow.Get() : nullptr;
}

void MapAreaController::OnMapResourceGeneration() {
  if (const LandManager* lands = LandManager::RegisteredInstance())
    for (ILand* owned : lands->GetLandList(KingdomFamily::DERADUR)) {
      // GetComponent is called on the concrete Land, so an ILand of another type is passed over.
      const auto* land = dynamic_cast<const Land*>(owned);
      ICastleTextHandler* texts = land ? land->GetComponent<ICastleTextHandler>() : nullptr;
      if (texts && texts->IsVissible()) texts->GeneratePopulationTextObject();
    }
  // Outside the loop: one tick per event however many lands the player owns, and also without a
  // LandManager.
  if (IIncomeManager* income = IIncomeManager::Current()) income->GenerateIncome();
  if (IPopulationManager* population = IPopulationManager::Current()) population->GeneratePopulation();
}
