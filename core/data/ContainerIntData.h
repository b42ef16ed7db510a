#pragma once
// One row of the "IntValue" page: an integer tuning value by key.
#include <string>

struct ContainerIntData {
  std::string Id;
  int Value = 0;
};
