/*
 * Shows or hides the trade sign on request and, once the post is Unlocked, hides its destroyed
 * part after the base class has handled the state.
 */
#include "village/food/FoodPost.h"

#include "engine/scene/Transform.h"

void FoodPost::ActivateAvaibleTrade(bool isActive) {
  if (eng::SceneObject* sign = _foodPostUI.Get()) sign->SetActive(isActive);
}

void FoodPost::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  if (state == BuildingState::Unlocked)
    if (eng::SceneObject* part = _destroyedPart.Get()) part->SetActive(false);
}
