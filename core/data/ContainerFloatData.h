#pragma once
// One row of the "FloatValue" page: a float tuning value by key.
#include <string>

struct ContainerFloatData {
  std::string Id;
  float Value = 0.0f;
};
