#pragma once
// One row of the "StringValue" page (a text tuning value by key); the
// "RaidAndSteal" page uses it for the loot economy.
#include <string>

struct ContainerStringData {
  std::string Id;
  std::string Value;
};
