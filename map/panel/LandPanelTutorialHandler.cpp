/*
 * Shows the tutorial card at most once per save and passes on to the castle tutorial when it is
 * closed. TryActivateTutorial guards with the remote layout and a flag in the save; ActivatePanel
 * shows the card without either check and leaves the flag alone.
 */
#include "map/panel/LandPanelTutorialHandler.h"

#include "core/neighbours/IMapTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/log/Log.h"
#include "map/castle/MainCastleTutorial.h"

void LandPanelTutorialHandler::OnCreate() {
  eng::SceneObject* card = panelTutorial.Get();
  if (!card) {
    eng::Log::Error("The '_panelTutorial' field is not assigned in the Inspector!", this);
    return;
  }
  card->SetActive(false);
}

void LandPanelTutorialHandler::TryActivateTutorial() {
  const auto& config = GlobalVariables::RemoteConfig.Get();
  const auto& game = GlobalVariables::GameData.Get();
  if (!config || config->DefaultControlTest == 0 || !game) return;
  if (game->GetInt(kShownKey, 0) == 1) return;
  ActivatePanel();
  game->SetInt(kShownKey, 1);
}

void LandPanelTutorialHandler::ActivatePanel() {
  if (eng::SceneObject* card = panelTutorial.Get()) card->SetActive(true);
}

void LandPanelTutorialHandler::CloseTutorialPanel() {
  // The map tutorial manager goes first; the castle tutorial is asked directly just when there is
  // no manager, so one close makes one request.
  if (IMapTutorialManager* tutorials = IMapTutorialManager::Current())
    tutorials->TryActivateMainCastleTutorial();
  else if (MainCastleTutorial* castle = MainCastleTutorial::RegisteredInstance())
    castle->TryActivateTutorial();
  if (eng::SceneObject* card = panelTutorial.Get()) card->SetActive(false);
}
