/*
 * Locks the cabinet's close button between the tutorial's start and end events. It listens only
 * while enabled, and a missing button is ignored.
 */
#include "court/ministers/MinisterCloseButtonHandle.h"

#include "core/neighbours/IMinisterTutorialManager.h"

void MinisterCloseButtonHandle::OnEnable() {
  IMinisterTutorialManager::OnMinisterTutorialStart->Add<&MinisterCloseButtonHandle::OnMinisterTutorialStart>(
      this);
  IMinisterTutorialManager::OnMinisterTutorialEnd->Add<&MinisterCloseButtonHandle::OnMinisterTutorialEnd>(
      this);
}

// Mirrors OnEnable pair by pair; a handler left on these shared events would still be called while
// disabled, and added again at the next enabling.
void MinisterCloseButtonHandle::OnDisable() {
  IMinisterTutorialManager::OnMinisterTutorialStart
      ->Remove<&MinisterCloseButtonHandle::OnMinisterTutorialStart>(this);
  IMinisterTutorialManager::OnMinisterTutorialEnd->Remove<&MinisterCloseButtonHandle::OnMinisterTutorialEnd>(
      this);
}

void MinisterCloseButtonHandle::OnMinisterTutorialStart() {
  if (eng::Button* button = _ministerCloseButton.Get()) button->SetInteractable(false);
}

void MinisterCloseButtonHandle::OnMinisterTutorialEnd() {
  if (eng::Button* button = _ministerCloseButton.Get()) button->SetInteractable(true);
}
