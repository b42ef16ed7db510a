#pragma once
// Completes a village tutorial sub-step when it is the current one.
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"

template <class Pick>
void CompleteSubStepWhenCurrent(Pick pick) {
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  if (!tutorial || !steps) return;
  const ITutorialSubstep* step = pick(*steps);
  if (step && tutorial->GetCurrentSubStep() == step) steps->CompleteSubState(step);
}
