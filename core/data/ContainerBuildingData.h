#pragma once
// One row of the "Buildings" page: the timings and costs of a village building kind.
#include <string>

struct ContainerBuildingData {
  std::string Id;
  int countdownTimer = 0;
  int stoneCollection = 0;
  int waterConsumption = 0;
  int earningTimer = 0;
  int fastUnlock = 0;
  int stoneUnlock = 0;
};
