/*
 * Switches a land's marker on or off and hides it when a spin action completes.
 */
#include "map/labels/LandPointerHandler.h"

#include "core/neighbours/ISpinTransactionManager.h"

void LandPointerHandler::OnEnable() {
  if (_subscribed) return;
  _subscribed = true;
  ISpinTransactionManager::SpinActionCompleted->Add<&LandPointerHandler::Hide>(this);
}

void LandPointerHandler::OnDisable() {
  if (_subscribed) {
    _subscribed = false;
    ISpinTransactionManager::SpinActionCompleted->Remove<&LandPointerHandler::Hide>(this);
  }
  // Outside the subscription check, so the marker is hidden even if nothing was subscribed.
  Hide();
}

void LandPointerHandler::ActivateObject(bool active) {
  if (eng::SceneObject* marker = pointerObject.Get()) marker->SetActive(active);
}
