/*
 * Switches between two resource layouts according to a saved integer, and moves their canvas in
 * front of or behind other canvases. ShowResourcePanel rereads the save each time, so a changed
 * choice must be written before it is called.
 */
#include "presentation/hud/ResourcePanelHandler.h"

#include "core/neighbours/IIAPManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"

namespace {

int SavedChoice() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->GetInt(ResourcePanelHandler::ActivationSaveKey, 0) : 0;
}

}  // namespace

void ResourcePanelHandler::OnStart() {
  ShowResourcePanel();
}

void ResourcePanelHandler::ShowResourcePanel() {
  const int v = SavedChoice();
  // Any value other than 1, such as 2, shows the main layout.
  if (eng::SceneObject* main = _resourcePanel.Get()) main->SetActive(v != 1);
  if (eng::SceneObject* village = _resourcePanelTycoon.Get()) village->SetActive(v == 1);
  if (IIAPManager* shop = IIAPManager::Current()) shop->ActivateGemPanel(v == 1);
}

void ResourcePanelHandler::OnStateChangeTycoon() {
  const auto& game = GlobalVariables::GameData.Get();
  // Without game data nothing can be saved, so the layout stays as it is.
  if (!game || SavedChoice() != 0) return;
  game->SetInt(ActivationSaveKey, 1);
  ShowResourcePanel();
}

void ResourcePanelHandler::ResourceOrderIncrease() {
  if (eng::Canvas* canvas = _resourceCanvas.Get()) canvas->SetSortingOrder(kFrontSortingOrder);
}

void ResourcePanelHandler::ResourceOrderDecrease() {
  if (eng::Canvas* canvas = _resourceCanvas.Get()) canvas->SetSortingOrder(kBackSortingOrder);
}
