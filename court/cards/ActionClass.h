#pragma once
// The card pools of one role (the king, one cabinet post).
#include <vector>

#include "court/cards/ActionContainer.h"

class ActionClass {
 public:
  std::vector<ActionContainer> EconomyActions;
  std::vector<ActionContainer> PopulationActions;
  std::vector<ActionContainer> HappinessActions;
  std::vector<ActionContainer> OtherActions;

  // The first entry of that list holding the card, or none.
  ActionContainer* HasTheSelectedEconomyAction(const ActionSO* action) {
    return Find(EconomyActions, action);
  }
  ActionContainer* HasTheSelectedPopulationAction(const ActionSO* action) {
    return Find(PopulationActions, action);
  }
  ActionContainer* HasTheSelectedHappinessAction(const ActionSO* action) {
    return Find(HappinessActions, action);
  }
  ActionContainer* HasTheSelectedOtherAction(const ActionSO* action) { return Find(OtherActions, action); }

 private:
  static ActionContainer* Find(std::vector<ActionContainer>& list, const ActionSO* action) {
    if (!action) return nullptr;
    for (ActionContainer& c : list)
      if (c.Action.get() == action) return &c;
    return nullptr;
  }
};
