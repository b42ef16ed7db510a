#pragma once
// A card waiting in the family or village queue of the decision engine: the
// card, the member it is about and the village building that raised it (or none).
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"

class ActionSO;
class Character;
class UpgradeableBuilding;

struct TreeQueueContainer {
  eng::AssetRef<ActionSO> Action;
  eng::Ref<::Character> Character;
  eng::Ref<UpgradeableBuilding> SelectedBuilding;

  TreeQueueContainer() = default;
  TreeQueueContainer(eng::AssetRef<ActionSO> action, eng::Ref<::Character> character,
                     eng::Ref<UpgradeableBuilding> selectedBuilding)
      : Action(std::move(action)),
        Character(std::move(character)),
        SelectedBuilding(std::move(selectedBuilding)) {}
};
