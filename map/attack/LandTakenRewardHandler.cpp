/*
 * Runs the conquest pop-up from opening to closing. The remembered land links the calls, so
 * GiveReward has an effect only between ActivateLandTaken and ClosePopUp.
 */
#include "map/attack/LandTakenRewardHandler.h"

#include "engine/log/Log.h"
#include "map/lands/Land.h"
#include "map/lands/LandManager.h"

void LandTakenRewardHandler::ActivateLandTaken(Land* land) {
  if (!land) {
    eng::Log::Error("ActivateLandTaken called with a null land.", this);
    return;
  }
  _currentLand = land;
  if (LandManager* lands = LandManager::RegisteredInstance()) lands->SetLandTakenMultiplier();
  NewLandConqueredUI* view = landUI.Get();
  // SetUI picks its factors by the present owner, so it must run before ChangeLandOwner.
  if (view) view->SetUI(land);
  land->ChangeLandOwner(KingdomFamily::DERADUR, false, false);
  if (view) view->SetActive(true);
  LandTakenPopUpOpened->Raise(land->LandID());
}

void LandTakenRewardHandler::ClosePopUp(bool) {
  Land* land = _currentLand.Get();
  if (!land) return;
  if (NewLandConqueredUI* view = landUI.Get()) view->SetActive(false);
  const int id = land->LandID();
  // Forgotten before the event: listeners already see no open land.
  _currentLand = nullptr;
  LandTakenPopUpClosed->Raise(id);
}

void LandTakenRewardHandler::GiveReward() {
  if (Land* land = _currentLand.Get()) land->MultiplyTheReward();
}
