#include "map/attack/LandTakenRewardHandler.h"

#include "map/lands/Land.h"

void LandTakenRewardHandler::Open(Land& land) {
  _currentLand = &land;
  if (NewLandConqueredUI* view = landUI.Get()) {
    view->selectedLand = &land;
    view->Owner().SetActive(true);
  }
  LandTakenPopUpOpened->Raise(land.LandID());
}

void LandTakenRewardHandler::ClosePopUp(bool) {
  Land* land = _currentLand.Get();
  if (!land) return;
  if (NewLandConqueredUI* view = landUI.Get()) view->Owner().SetActive(false);
  const int id = land->LandID();
  _currentLand = nullptr;
  LandTakenPopUpClosed->Raise(id);
}
