/*
 * Finds the level manager anew on each click, so no pointer is kept between clicks.
 */
#include "core/state/StageCompleteController.h"

#include "core/neighbours/ILevelManager.h"

void StageCompleteController::OnLevelCompleteNextButtonClicked() {
  if (ILevelManager* levels = ILevelManager::Current()) levels->NextLevel();
}
