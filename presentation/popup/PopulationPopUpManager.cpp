/*
 * Counts frame time towards the next opening of one pop-up, then opens it and starts over.
 * OnUpdate asks _CanActivatePopUp first and adds time only on a yes, so a frame that is refused
 * costs no progress.
 */
#include "presentation/popup/PopulationPopUpManager.h"

#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/time/Time.h"
#include "presentation/popup/PopUpManager.h"

bool PopulationPopUpManager::_CanActivatePopUp() const {
  const eng::SceneObject* popUp = _populationPopUp.Get();
  // The pop-up's own open state stops the count, so the next interval starts after it closes.
  if (!popUp || popUp->ActiveSelf()) return false;
  const PopUpManager* popUps = PopUpManager::RegisteredInstance();
  if (popUps ? popUps->IsPopUpActive() : *PopUpManager::IsTransactionActive) return false;
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Tutorial) return false;
  const TutorialData& tutorial = *game->Tutorial;
  if (!tutorial.IsMapActive || !tutorial.IsMapTutorialCompleted) return false;
  // A locked village passes; an unlocked one must have its steps completed.
  if (tutorial.IsTycoonActive && !tutorial.TycoonStepsCompleted) return false;
  const GameStateManager* states = GameStateManager::Instance();
  return !(states && states->CheckGameState(GameStates::ROLL_DICE));
}

void PopulationPopUpManager::ActivatePopUp() {
  if (eng::SceneObject* popUp = _populationPopUp.Get()) popUp->SetActive(true);
}

void PopulationPopUpManager::OnUpdate() {
  if (IsDuplicate() || !_CanActivatePopUp()) return;
  _timer += eng::Time::DeltaTime();
  if (_timer >= _popUpTime) {
    ActivatePopUp();
    _timer = 0.0f;
  }
}
