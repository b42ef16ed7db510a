#pragma once
// One row of the "IAP" page: the rewards of a store pack.
#include <string>

struct ContainerIAPData {
  std::string Id;
  int BaseReward = 0;
  int Reward = 0;
};
