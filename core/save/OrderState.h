#pragma once
// State of a village trade order (32-bit in the save).
#include <cstdint>

#include "engine/serial/FieldTypes.h"

enum class OrderState : std::int32_t {
  Order_Waiting = 0,
  Order_New = 1,
  Order_Deliver = 2,
  Order_Complete = 3
};

// The .NET name the save files give the enumeration.
template <>
struct eng::EnumOf<OrderState> {
  static constexpr const char* kName = "OrderState";
};
