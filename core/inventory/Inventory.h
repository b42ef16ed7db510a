#pragma once
// The saved root of the "Inventory" file: the items by the item type's number.
#include <cstdint>
#include <memory>

#include "core/inventory/IInventoryItem.h"
#include "engine/serial/FieldTypes.h"

namespace Wrenfall::InventoryPlugin {

class Inventory {
 public:
  eng::NetDictionary<std::int32_t, std::shared_ptr<IInventoryItem>> items;

  // The item of this number, or null.
  IInventoryItem* Find(std::int32_t key) const {
    for (const auto& [k, item] : items)
      if (k == key) return item.get();
    return nullptr;
  }
};

}  // namespace Wrenfall::InventoryPlugin

// The field table, described at the bottom of Inventory.cpp.
template <>
struct eng::ClassMapOf<Wrenfall::InventoryPlugin::Inventory> {
  static void Describe(eng::ClassMap<Wrenfall::InventoryPlugin::Inventory>& m);
};
