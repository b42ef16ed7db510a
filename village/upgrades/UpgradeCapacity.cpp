/*
 * Builds the value line from the capacity row, adding the building's expansion for two building
 * types, and announces purchases through a shared event. Because the shown sum depends on another
 * button's level, the button listens to UpgradeExpand's event between OnEnable and OnDisable and
 * redraws itself when one of those two types expands.
 */
#include "village/upgrades/UpgradeCapacity.h"

#include <cmath>

#include "core/neighbours/IMissionManager.h"
#include "core/util/Utility.h"
#include "presentation/scene/InterfaceTexts.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/upgrades/UpgradeExpand.h"

void UpgradeCapacity::OnEnable() {
  UpgradeExpand::OnExpandUp->Add<&UpgradeCapacity::OnExpandUp>(this);
  BaseUpgradeButton::OnEnable();
}

void UpgradeCapacity::OnDisable() {
  // Must mirror the Add in OnEnable: the event is shared by the whole process and would otherwise
  // keep calling a disabled button.
  UpgradeExpand::OnExpandUp->Remove<&UpgradeCapacity::OnExpandUp>(this);
  BaseUpgradeButton::OnDisable();
}

void UpgradeCapacity::OnExpandUp(UpgradeableBuilding* building) {
  // The same two types as in SetIncrementAndBoostText; a type added there must be added here too,
  // or its text goes stale after an expansion.
  if (building &&
      (building->Type() == BuildingType::Stoneyard || building->Type() == BuildingType::Watermill))
    RefreshUI();
}

void UpgradeCapacity::UpgradeEffect() {
  OnCapacityUp->Raise(Building());
  CheckMissions();
}

void UpgradeCapacity::SetIncrementAndBoostText(int level) {
  eng::TextLabel* text = _incrementText.Get();
  const UpgradeableBuilding* building = Building();
  const auto row = GetData();
  if (!text || !building || !row) return;
  const double current = BuildingManager::CalculateValue(*row, level);
  double shown = current;
  if (building->Type() == BuildingType::Watermill || building->Type() == BuildingType::Stoneyard) {
    if (const auto expand = GetExpandData())
      shown += BuildingManager::CalculateValue(
          *expand, BuildingManager::GetCurrentLevel(*building, "Expand", SelectedIndex, expand->baseLevel));
  }
  // Cuts to one decimal before formatting, so 12.79 shows as 12.7 and never more than the building
  // holds. From 1000 on, the cash format takes over.
  const double truncated = std::trunc(shown * 10) / 10;
  const std::string value = shown < 1000 ? FormatFixed(truncated, 1) : Utility::FormatCash(truncated);
  // The expansion is left out because it is the same at both levels: the gain is the capacity
  // row's own step.
  const double gain = BuildingManager::CalculateValue(*row, level + 1) - current;
  // Only the default word goes through the panel texts; another unit is shown as it is written.
  const std::string unit =
      _capacityText == "Ton" ? PanelText(InterfaceTexts::kPanelTon, "Ton") : _capacityText;
  text->SetText(value + " " + unit + " <size=36><color=#078C09><b>+" + FormatFixed(gain, 2) +
                "</b></color></size>");
  if (eng::TextLabel* boost = _boostText.Get()) boost->SetText("");
}

void UpgradeCapacity::SetIcon(const eng::AssetRef<eng::Sprite>& sprite) {
  ShowIcon(_icon.Get(), sprite, "");
}
