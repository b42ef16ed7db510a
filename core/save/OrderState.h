#pragma once
// State of a village trade order (32-bit in the save).
#include <cstdint>

enum class OrderState : std::int32_t {
  Order_Waiting = 0,
  Order_New = 1,
  Order_Deliver = 2,
  Order_Complete = 3
};
