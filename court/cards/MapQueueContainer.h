#pragma once
// A card waiting in the map queue of the decision engine: the card and the map land it is about.
#include "core/neighbours/ILand.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"

class ActionSO;

struct MapQueueContainer {
  eng::AssetRef<ActionSO> Action;
  eng::Ref<ILand> Land;

  MapQueueContainer() = default;
  MapQueueContainer(eng::AssetRef<ActionSO> action, eng::Ref<ILand> land)
      : Action(std::move(action)), Land(std::move(land)) {}
};
