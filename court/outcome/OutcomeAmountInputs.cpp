/*
 * Gathers a snapshot from three independent sources, each checked on its own, so a missing one
 * does not keep the others from being read.
 */
#include "court/outcome/OutcomeAmountInputs.h"

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "court/actions/ActionManager.h"
#include "court/cards/ActionSO.h"

OutcomeAmountInputs OutcomeAmountInputs::Current() {
  OutcomeAmountInputs in;
  if (const ActionManager* am = ActionManager::RegisteredInstance()) {
    in.savedMoney = am->SavedMoney;
    in.savedPopulation = am->SavedPopulation;
    // A plain pointer: the result does not keep the card alive.
    in.selectedAction = am->SelectedAction.get();
  }
  if (const std::shared_ptr<GameData>& data = GlobalVariables::GameData.Get()) {
    in.balanceRatio = data->BalanceRatio;
    in.actionCount = data->ActionCount;
    // A record may exist without a map.
    if (data->Map) in.landLevel = static_cast<int>(data->Map->CurrentLandLevel);
  }
  if (const auto& source = TotalHappinessSource.Get()) in.totalHappiness = source();
  return in;
}
