/*
 * Replaces the base button's price, texts and interactivity with values taken straight from the
 * Expand row. RefreshUI takes over the row's level limit first, then writes the cost texts and the
 * value line, and last decides whether the button can be pressed. A purchase is announced through
 * the shared event that the capacity button listens to.
 */
#include "village/upgrades/UpgradeExpand.h"

#include <fmt/format.h>

#include "presentation/scene/InterfaceTexts.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

int UpgradeExpand::ExpandLevel() const {
  const UpgradeableBuilding* building = Building();
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  const auto row = GetExpandData();
  if (!building || !manager) return 0;
  return BuildingManager::GetCurrentLevel(*building, "Expand", manager->SelectedIndex,
                                          row ? row->baseLevel : 0);
}

double UpgradeExpand::GetCost() const {
  const auto row = GetExpandData();
  // Without a row the price is 0, but UpdateButtonInteractivity switches the button off in that
  // case.
  return row ? row->price : 0;
}

void UpgradeExpand::RefreshUI() {
  const auto row = GetExpandData();
  if (row) _levelLimit = row->maxLvl;
  const UpgradeableBuilding* building = Building();
  SetCostTexts(building ? BuildingManager::GetCurrentLevel(*building, "Expand", SelectedIndex, 0) : 0);
  SetIncrementAndBoostText(0);
  UpdateButtonInteractivity();
}

// The level is ignored because each level adds the same increment, which is why RefreshUI can pass
// 0.
void UpgradeExpand::SetIncrementAndBoostText(int /*level*/) {
  const auto row = GetExpandData();
  if (eng::TextLabel* text = _incrementText.Get(); text && row)
    text->SetText(fmt::format("+{} <color=#4C4C4C> {}</color>", row->increment,
                              PanelText(InterfaceTexts::kPanelTon, "Ton")));
}

void UpgradeExpand::UpdateButtonInteractivity() {
  const auto row = GetExpandData();
  // At the top level the button goes off whatever the player owns: with maxLvl 5, level 5 already
  // ends the purchases.
  if (!row || ExpandLevel() >= row->maxLvl) {
    SetInteractable(false, false);
    return;
  }
  SetInteractable(IsAffordable(), true);
}

void UpgradeExpand::UpgradeEffect() {
  OnExpandUp->Raise(Building());
  CheckMissions();
}
