#pragma once
// A designer asset holding one int (the village's visual tiers use it for their required upgrade counts).
#include "engine/res/Asset.h"

class IntSO : public eng::Asset {
 public:
  int Value = 0;
};
