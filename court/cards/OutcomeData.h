#pragma once
// A result of an answer with its relative weight.
#include "engine/res/Asset.h"

class OutcomeSO;

struct OutcomeData {
  eng::AssetRef<OutcomeSO> Event;
  int Possibility = 100;

  OutcomeData() = default;
  OutcomeData(eng::AssetRef<OutcomeSO> event, int possibility)
      : Event(std::move(event)), Possibility(possibility) {}
};
