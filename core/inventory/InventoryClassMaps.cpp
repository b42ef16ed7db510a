#include "core/inventory/InventoryClassMaps.h"

#include "engine/serial/nrbf/Codec.h"

using Wrenfall::InventoryPlugin::IInventoryItem;
using Wrenfall::InventoryPlugin::Inventory;
using Wrenfall::InventoryPlugin::InventoryItem;

void eng::ClassMapOf<Inventory>::Describe(eng::ClassMap<Inventory>& m) {
  m.Type("Wrenfall.InventoryPlugin.Inventory");
  m.Field("items", &Inventory::items);
}

void eng::ClassMapOf<IInventoryItem>::Describe(eng::ClassMap<IInventoryItem>& m) {
  m.Type("Wrenfall.InventoryPlugin.IInventoryItem").Derived<InventoryItem>();
}

void eng::ClassMapOf<InventoryItem>::Describe(eng::ClassMap<InventoryItem>& m) {
  m.Type("Wrenfall.InventoryPlugin.InventoryItem").NoParameterlessConstructor();
  m.Field("name", &InventoryItem::name);
  m.Field("quantity", &InventoryItem::quantity);
}
