/*
 * Turns the saved holder's IQ into an income addition and takes it back on removal.
 */
#include "court/ministers/EconomyMinister.h"

#include "court/ministers/MinisterAdditions.h"

using namespace MinisterAdditions;

void EconomyMinister::ApplyAssignEffects() {
  const int income = Of(MinisterSaveData(), &CharacterStat::IQPower, 0.75);
  // The null pointer leaves the holder's population source untouched.
  ApplyPostEffects(TitleType::Economy, Line(kIncomeLine, income), &income, nullptr);
}

void EconomyMinister::ApplyRemoveEffects() {
  RemovePostEffects(TitleType::Economy, true, false);
}
