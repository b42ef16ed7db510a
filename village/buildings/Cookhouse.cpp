#include "village/buildings/Cookhouse.h"

#include <cmath>

#include "core/inventory/InventoryController.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"

void Cookhouse::CheckIsCapacityFull() {
  const auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance();
  const double food = inventory ? inventory->GetQuantity(InventoryItemTypes::FOOD) : 0;
  const bool full = std::abs(Capacity() - food) <= 1;
  if (full && !fullWarningShown_) {
    if (const auto& game = GlobalVariables::GameData.Get())
      game->SetInt(kFullCountKey, game->GetInt(kFullCountKey, 0) + 1);
  }
  fullWarningShown_ = full;
}
