/*
 * Counts the purchases made while the hand cart's earning sub-step is current and clears the count
 * before completing it; other purchases leave the count alone.
 */
#include "village/upgrades/UpgradeEarningUp.h"

#include "core/neighbours/ITycoonSubStepHolder.h"

void UpgradeEarningUp::UpgradeEffect() {
  OnEarningUp->Raise(Building());
  CheckMissions();
  if (const ITutorialSubstep* step = CurrentSubStep(&ITycoonSubStepHolder::HandCartEarningSubStep)) {
    if (++_tutorialClickCounter >= ClicksToCompleteTutorial) {
      _tutorialClickCounter = 0;
      CompleteSubStep(step);
    }
  }
}
