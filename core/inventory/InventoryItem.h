#pragma once
// A saved inventory entry: the item type's member name and its quantity,
// which may go below 0 (nothing clamps it at 0); it stops at the ends of the
// int range instead of overflowing.
#include <cstdint>
#include <string>

#include "core/inventory/IInventoryItem.h"
#include "engine/core/Saturating.h"
#include "engine/serial/FieldTypes.h"

namespace Wrenfall::InventoryPlugin {

class InventoryItem : public IInventoryItem {
 public:
  std::string name;
  std::int32_t quantity = 0;

  // Used by the file reader only (the saved class has no parameterless constructor).
  InventoryItem() = default;
  InventoryItem(std::string name, std::int32_t quantity) : name(std::move(name)), quantity(quantity) {}

  const std::string& Name() const override { return name; }
  void SetName(std::string value) override { name = std::move(value); }
  std::int32_t Quantity() const override { return quantity; }
  void SetQuantity(std::int32_t value) override { quantity = value; }
  void Add(std::int32_t amount) override { quantity = eng::SaturatingAdd(quantity, amount); }
  void Remove(std::int32_t amount) override { quantity = eng::SaturatingSub(quantity, amount); }
  bool Check(std::int32_t amount) const override { return quantity >= amount; }
};

}  // namespace Wrenfall::InventoryPlugin

// The field table, described at the bottom of InventoryItem.cpp.
template <>
struct eng::ClassMapOf<Wrenfall::InventoryPlugin::InventoryItem> {
  static void Describe(eng::ClassMap<Wrenfall::InventoryPlugin::InventoryItem>& m);
};
