/*
 * Checks the row's selected option before a view and applies the row's selection after it.
 */
#include "services/ads/RewardedButtonDiplomaticCall.h"

#include "map/diplomacy/DiplomacyHandler.h"
#include "map/panel/LandCanvasHandler.h"

// A missing row, option data or handler also refuses the view. The data is tested before it is
// dereferenced for CanApply.
bool RewardedButtonDiplomaticCall::CanStartView() {
  const DiplomacyOptionHandler* row = option.Get();
  const DiplomacyHandler* diplomacy = row ? row->_diplomacyHandler.Get() : nullptr;
  return row && row->SelectedButton.Data && diplomacy && diplomacy->CanApply(*row->SelectedButton.Data);
}

void RewardedButtonDiplomaticCall::OnRewardedCompleted() {
  const DiplomacyOptionHandler* row = option.Get();
  if (!row || !row->SelectedButton.Data) return;
  // The view was watched: the option is applied whatever changed meanwhile.
  if (DiplomacyHandler* diplomacy = row->_diplomacyHandler.Get()) diplomacy->ApplyOption(row->SelectedButton);
}
