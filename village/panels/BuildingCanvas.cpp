/*
 * Resets the tycoon upgrade event on every enable, if an event manager exists.
 */
#include "village/panels/BuildingCanvas.h"

#include "core/neighbours/IQuillonEventManager.h"

void BuildingCanvas::OnEnable() {
  if (IQuillonEventManager* events = IQuillonEventManager::Current()) events->ResetTycoonUpgradeEvent();
}
