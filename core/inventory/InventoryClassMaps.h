#pragma once
// Field tables of the "Inventory" file's classes; their class and field names
// are the file format. Include wherever an inventory graph is written or read.
#include "core/inventory/IInventoryItem.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItem.h"
#include "engine/serial/ClassMap.h"

template <>
struct eng::ClassMapOf<Wrenfall::InventoryPlugin::Inventory> {
  static void Describe(eng::ClassMap<Wrenfall::InventoryPlugin::Inventory>& m);
};
template <>
struct eng::ClassMapOf<Wrenfall::InventoryPlugin::IInventoryItem> {
  static void Describe(eng::ClassMap<Wrenfall::InventoryPlugin::IInventoryItem>& m);
};
template <>
struct eng::ClassMapOf<Wrenfall::InventoryPlugin::InventoryItem> {
  static void Describe(eng::ClassMap<Wrenfall::InventoryPlugin::InventoryItem>& m);
};
