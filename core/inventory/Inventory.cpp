#include "core/inventory/Inventory.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<Wrenfall::InventoryPlugin::Inventory>::Describe(
    eng::ClassMap<Wrenfall::InventoryPlugin::Inventory>& m) {
  using Wrenfall::InventoryPlugin::Inventory;
  m.Type("Wrenfall.InventoryPlugin.Inventory");
  m.Field("items", &Inventory::items);  // item type's number to the item
}
