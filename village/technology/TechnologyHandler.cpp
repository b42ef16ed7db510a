/*
 * Adds technology bonuses to the percentages kept in the saved resource data, and opens the panel.
 * Without a game or its resource data the increases are dropped silently.
 */
#include "village/technology/TechnologyHandler.h"

#include "core/save/GameData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "engine/scene/SceneObject.h"

namespace {

// Looked up on each call and not stored, so a game that has been replaced is not reached through
// an old pointer.
ResourceData* Resource() {
  GameData* game = GlobalVariables::GameData.Get().get();
  return game ? game->Resource.get() : nullptr;
}

}  // namespace

void TechnologyHandler::IncreaseIncomePerSec(float amount) {
  // Increases add up and do not compound: 5 and then 10 raise the figure by 15.
  if (ResourceData* resource = Resource()) resource->IncomePerSecPercentageIncrease += amount;
}

void TechnologyHandler::IncreasePopulationPerSec(float amount) {
  if (ResourceData* resource = Resource()) resource->PopulationPerSecPercentageIncrease += amount;
}

void TechnologyHandler::IncreaseAttackChance(float amount) {
  if (ResourceData* resource = Resource()) resource->AttackChancePercentageIncrease += amount;
}

void TechnologyHandler::OnTechnologyButtonClicked() {
  if (PopUpQuery::IsPopUpActive()) return;
  Owner().SetActive(true);
}
