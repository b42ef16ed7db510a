// The "Inventory" file as the inventory loads it, then saved again: the save
// reads back to the same bytes.
#include <memory>

#include "core/inventory/IInventoryItem.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItem.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void InventoryFile(Input input) {
  using Wrenfall::InventoryPlugin::Inventory;
  eng::nrbf::Loaded<Inventory> loaded = eng::nrbf::Deserialize<Inventory>(input);
  if (!loaded) {
    Check(!loaded.error.empty(), "a failed read says why");
    return;
  }
  Inventory& inventory = *loaded.value;
  std::erase_if(inventory.items, [](const auto& entry) { return entry.second == nullptr; });
  for (auto& [key, item] : inventory.items) {
    item->Add(1);
    item->Remove(2);
    (void)key;
  }
  const std::vector<std::uint8_t> saved = eng::nrbf::Serialize(inventory);
  eng::nrbf::Loaded<Inventory> again = eng::nrbf::Deserialize<Inventory>(saved);
  Check(static_cast<bool>(again), "a re-saved inventory reads back");
  Check(eng::nrbf::Serialize(*again.value) == saved, "a re-saved inventory reads back to the same bytes");
}

}  // namespace fuzz
