#include "core/inventory/IInventoryItem.h"

#include "core/inventory/InventoryItem.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<Wrenfall::InventoryPlugin::IInventoryItem>::Describe(
    eng::ClassMap<Wrenfall::InventoryPlugin::IInventoryItem>& m) {
  // An interface: a member of this type holds one of the classes below.
  m.Type("Wrenfall.InventoryPlugin.IInventoryItem").Derived<Wrenfall::InventoryPlugin::InventoryItem>();
}
