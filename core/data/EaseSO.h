#pragma once
// A designer asset holding one tweening ease.
#include "engine/res/Asset.h"
#include "engine/tween/Ease.h"

class EaseSO : public eng::Asset {
 public:
  eng::Ease Value = eng::Ease::Linear;
};
