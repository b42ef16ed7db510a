/*
 * Answers by comparing sub-step pointers, asking the tutorial and the holder afresh on every call.
 */
#include "village/tutorial/HandCartWatch.h"

#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"

bool IsHandCartWatchSubStep() {
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  const ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  if (!tutorial || !steps) return false;
  const ITutorialSubstep* watch = steps->HandCartWatchSubStep();
  // The null test keeps two missing sub-steps from counting as a match.
  return watch && tutorial->GetCurrentSubStep() == watch;
}
