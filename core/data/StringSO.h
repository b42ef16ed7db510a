#pragma once
// A designer asset holding one text.
#include <string>

#include "engine/res/Asset.h"

class StringSO : public eng::Asset {
 public:
  std::string Value;
};
