#pragma once
// One countable item of the inventory file.
#include <cstdint>
#include <string>

#include "engine/serial/FieldTypes.h"

namespace Wrenfall::InventoryPlugin {

class IInventoryItem {
 public:
  virtual ~IInventoryItem() = default;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string value) = 0;
  virtual std::int32_t Quantity() const = 0;
  virtual void SetQuantity(std::int32_t value) = 0;
  virtual void Add(std::int32_t amount) = 0;
  virtual void Remove(std::int32_t amount) = 0;
  // Quantity >= amount.
  virtual bool Check(std::int32_t amount) const = 0;
};

}  // namespace Wrenfall::InventoryPlugin

// The field table, described at the bottom of IInventoryItem.cpp.
template <>
struct eng::ClassMapOf<Wrenfall::InventoryPlugin::IInventoryItem> {
  static void Describe(eng::ClassMap<Wrenfall::InventoryPlugin::IInventoryItem>& m);
};
