/*
 * Records the player's choice of ruler and, after a short delay, starts the dynasty with it.
 * UpdateSelection may run many times, while the pending flag lets a single press through to
 * Confirm, which does the lasting work.
 */
#include "court/family/GenderSelectionHandler.h"

#include "core/neighbours/IEventManager.h"
#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/GenderSelectionManager.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

void GenderSelectionHandler::UpdateSelection(bool isMale) {
  _isMaleSelected = isMale;
  _selectionHasBeenMade = true;
  // A new choice during the delay must not wake the button again, yet it still counts, because
  // Confirm reads the selection when it runs.
  if (eng::Button* button = _continueButton.Get()) button->SetInteractable(!_confirmPending);
  if (eng::SceneObject* male = _maleSelectionImageObject.Get()) male->SetActive(isMale);
  if (eng::SceneObject* female = _femaleSelectionImageObject.Get()) female->SetActive(!isMale);
}

void GenderSelectionHandler::OnConfirmButtonPressed() {
  if (!_selectionHasBeenMade || _confirmPending) return;
  _confirmPending = true;
  if (eng::Button* button = _continueButton.Get()) button->SetInteractable(false);
  eng::tw::After(
      *this, _confirmDelay, [this] { Confirm(); }, eng::TimeMode::Scaled);
}

// The order matters: the sex is stored before the event and the founding, and the tree is founded
// before the game state moves on to show it.
void GenderSelectionHandler::Confirm() {
  const auto& game = GlobalVariables::GameData.Get();
  if (game && game->Family) game->Family->IsKingMale = _isMaleSelected;
  if (IEventManager* events = IEventManager::Current()) events->GenderEvent();
  if (FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance()) tree->GameStart(_isMaleSelected);
  if (GameStateManager* states = GameStateManager::Instance()) states->StartGameAfterGenderSelection();
  if (GenderSelectionManager* manager = GenderSelectionManager::RegisteredInstance())
    manager->CloseGenderSelectionCanvas();
}
