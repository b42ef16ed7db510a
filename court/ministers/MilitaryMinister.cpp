/*
 * Turns the saved holder's military power into a population addition and takes it back on removal.
 */
#include "court/ministers/MilitaryMinister.h"

#include "court/ministers/MinisterAdditions.h"

using namespace MinisterAdditions;

void MilitaryMinister::ApplyAssignEffects() {
  const int population = Of(MinisterSaveData(), &CharacterStat::MilitaryPower, 0.75);
  // The null pointer leaves the holder's income source untouched.
  ApplyPostEffects(TitleType::Military, Line(kPopulationLine, population), nullptr, &population);
}

void MilitaryMinister::ApplyRemoveEffects() {
  RemovePostEffects(TitleType::Military, false, true);
}
