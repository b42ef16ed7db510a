/*
 * Decides from the remote layout, the land's kingdom and the tutorial state which raid widgets a
 * selected land shows. Visibility is set by the two setters, called per land, while the button's
 * text and pressable state come from RefreshRaidButton, which also runs on enabling and on each
 * raid count event.
 */
#include "map/panel/LandRaidHandler.h"

#include <string>

#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IRaidManager.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "map/lands/Land.h"

namespace {

int Layout() {
  const auto& config = GlobalVariables::RemoteConfig.Get();
  // Without a config the layout counts as 1, which allows the level area but keeps the raid button
  // hidden.
  return config ? config->DefaultControlTest : 1;
}

bool TutorialRuns() {
  const IMapTutorialManager* tutorials = IMapTutorialManager::Current();
  return tutorials && tutorials->IsTutorialActive();
}

}  // namespace

void LandRaidHandler::OnEnable() {
  IRaidManager::OnRaidCountChanged->Add<&LandRaidHandler::RefreshRaidButton>(this);
  RefreshRaidButton();
}

void LandRaidHandler::OnDisable() {
  IRaidManager::OnRaidCountChanged->Remove<&LandRaidHandler::RefreshRaidButton>(this);
}

void LandRaidHandler::SetLevelArea(const Land* land) {
  eng::SceneObject* area = _levelArea.Get();
  if (!area) return;
  area->SetActive(Layout() != 0 && land && land->KingdomFamily() == KingdomFamily::DERADUR &&
                  !TutorialRuns());
}

void LandRaidHandler::SetRaidButton(const Land* land) {
  eng::SceneObject* button = _raidButtonObject.Get();
  if (!button) return;
  const int layout = Layout();
  const bool rival = land && land->KingdomFamily() != KingdomFamily::DERADUR &&
                     land->KingdomFamily() != KingdomFamily::FREE_LAND;
  // With layout 2 a rival land shows the button unless a tutorial runs; layouts 0 and 1 hide it
  // for all lands.
  button->SetActive(layout != 0 && layout != 1 && rival && !TutorialRuns());
  RefreshRaidButton();
}

void LandRaidHandler::RefreshRaidButton() {
  eng::Button* button = _raidButton.Get();
  if (!button) return;
  const IRaidManager* raids = IRaidManager::Current();
  button->SetInteractable(raids && raids->HasRaid());
  if (eng::TextLabel* label = _raidButtonText.Get())
    label->SetText("Raid (" + std::to_string(raids ? raids->RaidCount() : 0) + ")");
}
