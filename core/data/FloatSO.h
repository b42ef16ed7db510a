#pragma once
// A designer asset holding one float.
#include "engine/res/Asset.h"

class FloatSO : public eng::Asset {
 public:
  float Value = 0.0f;
};
