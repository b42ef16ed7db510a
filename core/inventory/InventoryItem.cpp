#include "core/inventory/InventoryItem.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<Wrenfall::InventoryPlugin::InventoryItem>::Describe(
    eng::ClassMap<Wrenfall::InventoryPlugin::InventoryItem>& m) {
  using Wrenfall::InventoryPlugin::InventoryItem;
  m.Type("Wrenfall.InventoryPlugin.InventoryItem").NoParameterlessConstructor();
  m.Field("name", &InventoryItem::name);          // the item type's member name
  m.Field("quantity", &InventoryItem::quantity);  // may go below 0
}
