/*
 * Hands the retry click to whichever settings panel is current at that moment and resets nothing
 * itself.
 */
#include "core/state/StageFailController.h"

#include "core/neighbours/ISettingsPanelController.h"

void StageFailController::OnLevelFailRetryButtonClicked() {
  if (ISettingsPanelController* settings = ISettingsPanelController::Current())
    settings->OnResetGameButtonClicked();
}
