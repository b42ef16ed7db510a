#pragma once
// What the outcome amount rules read besides the result's own fields: the
// money and population snapshot of the pop-up, the card being answered, the
// balance ratio, the map stage, the number of cards shown and the kingdom's
// happiness.
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "engine/core/ProcessStatic.h"

class ActionSO;

struct OutcomeAmountInputs {
  double savedMoney = 0;                     // ActionManager.SavedMoney
  double savedPopulation = 0;                // ActionManager.SavedPopulation
  const ActionSO* selectedAction = nullptr;  // ActionManager.SelectedAction
  float balanceRatio = 1.0f;                 // GameData.BalanceRatio
  int landLevel = 1;                         // MapData.CurrentLandLevel (Level1 = 1)
  int actionCount = 0;                       // GameData.ActionCount
  int totalHappiness = 0;                    // the player's kingdom happiness, truncated

  // The inputs of the running game: the snapshot and card from the decision
  // engine, the counters from the published game record
  // (GlobalVariables::GameData) and the happiness from TotalHappinessSource.
  // Parts that are not there give the defaults above.
  static OutcomeAmountInputs Current();

  // The player's kingdom happiness (the average over its lands, truncated).
  // Installed by the map's resource data; unset reads 0.
  static inline SceneHook<int()> TotalHappinessSource{"OutcomeAmountInputs.TotalHappinessSource",
                                                      SceneHookScope::Process};
};
