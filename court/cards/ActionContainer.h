#pragma once
// One entry of a card pool. IsPassive marks a card already drawn in the
// current cycle; the mark lives in memory only and is never saved.
#include "engine/res/Asset.h"

class ActionSO;

struct ActionContainer {
  eng::AssetRef<ActionSO> Action;
  bool IsPassive = false;

  ActionContainer() = default;
  explicit ActionContainer(eng::AssetRef<ActionSO> action, bool isPassive = false)
      : Action(std::move(action)), IsPassive(isPassive) {}
};
