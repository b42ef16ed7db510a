/*
 * Decides whether a layer of the open building is locked and fills the overlay that says why.
 * ActivatePrestigeLock tests the layer's building condition and its prestige level, and both must
 * hold for the overlay to be hidden. When either fails, ShowLockOverlay sets the icon, level and
 * text. The building is read from LayeredSelection::Selected, so the manager's selection must be
 * current before a call.
 */
#include "village/panels/PrestigeLockHandler.h"

#include <fmt/format.h>

#include <string>

#include "core/state/GlobalVariables.h"
#include "engine/log/Log.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/panels/LayeredSelection.h"

namespace {

// The result points into the building's LayerNames, so use it at once and do not keep it.
const LayerData* LayerOf(const UpgradeableBuilding* building, int index) {
  if (!building || index < 0 || static_cast<std::size_t>(index) >= building->LayerNames.size())
    return nullptr;
  return &building->LayerNames[static_cast<std::size_t>(index)];
}

// The building the layer waits for, when the finder knows one of its kind.
const UpgradeableBuilding* RequiredBuilding(const LayerData& layer) {
  // Null also covers a building that is not an UpgradeableBuilding. The lock test treats null as a
  // condition not met, so the layer stays locked.
  BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  return finder ? dynamic_cast<const UpgradeableBuilding*>(finder->GetBuildingByType(layer.BuildingType))
                : nullptr;
}

}  // namespace

void PrestigeLockHandler::HideLockOverlay() {
  if (eng::SceneObject* overlay = _prestigeLockObject.Get()) overlay->SetActive(false);
}

void PrestigeLockHandler::ActivatePrestigeLock(int selectedIndex) {
  if (selectedIndex < 0) {
    HideLockOverlay();
    return;
  }
  const UpgradeableBuilding* building = LayeredSelection::Selected();
  const LayerData* layer = LayerOf(building, selectedIndex);
  if (!layer) {
    // Without a selected building the overlay is hidden silently; only an index past an existing
    // building's layers is logged.
    if (building)
      eng::Log::Error(fmt::format("the {} has no layer {}; no lock is shown for it",
                                  BuildingTypeName(building->Type()), selectedIndex));
    HideLockOverlay();
    return;
  }
  // Starts true so that a layer without a building condition depends on prestige alone.
  bool conditionHolds = true;
  if (layer->HasBuildingCondition) {
    const UpgradeableBuilding* required = RequiredBuilding(*layer);
    conditionHolds = required && required->IsUnlocked();
  }
  // The level is inclusive: a layer with PrestigeLevel 3 opens at 3 and is locked at 2.
  if (conditionHolds && *GlobalVariables::PrestigeLevel >= layer->PrestigeLevel) {
    HideLockOverlay();
    return;
  }
  // If both conditions fail, the flag is true and the text names the building, not the level.
  ShowLockOverlay(layer->PrestigeLevel, selectedIndex, !conditionHolds);
}

void PrestigeLockHandler::ShowLockOverlay(int prestigeLevel, int selectedIndex, bool isLockedByBuilding) {
  if (eng::SceneObject* overlay = _prestigeLockObject.Get()) overlay->SetActive(true);
  if (eng::Image* image = _prestigeVehicleImage.Get()) {
    const LayeredSelection* selection = _selection.Get();
    if (selection && selectedIndex >= 0 &&
        static_cast<std::size_t>(selectedIndex) < selection->VehicleIcons().size()) {
      image->SetSprite(selection->VehicleIcons()[static_cast<std::size_t>(selectedIndex)]);
    } else {
      eng::Log::Error(
          fmt::format("content: the layer row has no icon for layer {}; the lock shows none", selectedIndex));
      // Clearing the sprite keeps the icon of a previously shown layer from staying on this one.
      image->SetSprite(nullptr);
    }
  }
  if (eng::TextLabel* level = _prestigeLevelText.Get()) level->SetText(std::to_string(prestigeLevel));
  eng::TextLabel* text = _prestigeLockText.Get();
  if (!text) return;
  if (!isLockedByBuilding) {
    text->SetText(_unlocksAtTextSO ? _unlocksAtTextSO->Text : "");
    return;
  }
  // A required building found in the village gives its scene object's name, otherwise its type
  // name is used. If the layer cannot be found the name stays empty.
  std::string name;
  if (const LayerData* layer = LayerOf(LayeredSelection::Selected(), selectedIndex)) {
    const UpgradeableBuilding* required = RequiredBuilding(*layer);
    name = required ? required->Owner().Name() : std::string(BuildingTypeName(layer->BuildingType));
  }
  text->SetText((_unlocksTextSO ? _unlocksTextSO->Text : "") + " " + name);
}
