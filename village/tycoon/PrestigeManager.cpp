/*
 * Switches the pop-up and its icon, skipping whichever is not set; opening leaves the icon as it
 * is.
 */
#include "village/tycoon/PrestigeManager.h"

void PrestigeManager::ActivatePrestigePopUp() {
  if (eng::SceneObject* popUp = PrestigePopUp.Get()) popUp->SetActive(true);
}

void PrestigeManager::DeclinePrestige() {
  if (eng::SceneObject* popUp = PrestigePopUp.Get()) popUp->SetActive(false);
  if (eng::SceneObject* icon = PrestigeIcon.Get()) icon->SetActive(true);
}
