/*
 * Offers the full reset to the rest of the game through ISettingsPanelController, from creation
 * until destruction.
 */
#include "devtools/settings/SettingsPanelController.h"

#include "core/save/SaveLoadController.h"
#include "core/state/GlobalVariables.h"
#include "engine/platform/Application.h"

void SettingsPanelController::OnCreate() {
  ISettingsPanelController::Register(*this, *this);
}

void SettingsPanelController::OnDestroy() {
  ISettingsPanelController::Unregister(this);
}

void SettingsPanelController::OnResetGameButtonClicked() {
  for (const auto& panel : developerPanels)
    if (eng::SceneObject* p = panel.Get()) p->SetActive(false);
  // Statics go first and quitting comes last, after the save controller has reset the progress.
  GlobalVariables::ResetStaticData();
  if (SaveLoadController* save = SaveLoadController::Instance()) save->ResetAllProgress();
  eng::Application::Quit();
}
