#pragma once
// One row of the "DiceBoardBoost" page.
#include <string>

struct ContainerDiceBoardBoost {
  std::string Id;
  std::string RollRange;
  std::string Chance;
};
