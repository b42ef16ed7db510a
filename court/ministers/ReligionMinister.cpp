/*
 * Supplies the shared cabinet code with the Religion title and a single line, the happiness value
 * computed from the post's saved data.
 */
#include "court/ministers/ReligionMinister.h"

#include "court/ministers/MinisterAdditions.h"

using namespace MinisterAdditions;

void ReligionMinister::ApplyAssignEffects() {
  ApplyPostEffects(TitleType::Religion, Line(kHappinessLine, Happiness(MinisterSaveData())), nullptr,
                   nullptr);
}

void ReligionMinister::ApplyRemoveEffects() {
  RemovePostEffects(TitleType::Religion, false, false);
}
