#pragma once
// A card waiting in the map queue of the decision engine: the card and the map land it is about.
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"

class ActionSO;
class Land;

struct MapQueueContainer {
  eng::AssetRef<ActionSO> Action;
  eng::Ref<::Land> Land;

  MapQueueContainer() = default;
  MapQueueContainer(eng::AssetRef<ActionSO> action, eng::Ref<::Land> land)
      : Action(std::move(action)), Land(std::move(land)) {}
};
