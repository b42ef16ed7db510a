#pragma once
// A card waiting in the family or village queue of the decision engine: the
// card, the member it is about and the village building that raised it (or
// none): the building's component, which the village's building interface
// (IVillageBuilding) is found on.
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"

class ActionSO;
class Character;

struct TreeQueueContainer {
  eng::AssetRef<ActionSO> Action;
  eng::Ref<::Character> Character;
  eng::Ref<eng::Component> SelectedBuilding;

  TreeQueueContainer() = default;
  TreeQueueContainer(eng::AssetRef<ActionSO> action, eng::Ref<::Character> character,
                     eng::Ref<eng::Component> selectedBuilding)
      : Action(std::move(action)),
        Character(std::move(character)),
        SelectedBuilding(std::move(selectedBuilding)) {}
};
