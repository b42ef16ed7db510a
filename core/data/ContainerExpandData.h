#pragma once
// One row of the "Expand" page: the expansion levels of a village area.
#include <string>

struct ContainerExpandData {
  std::string Id;
  int baseLevel = 0;
  int maxLvl = 0;
  float baseValue = 0.0f;
  float maxValue = 0.0f;
  float increment = 0.0f;
  int price = 0;
};
