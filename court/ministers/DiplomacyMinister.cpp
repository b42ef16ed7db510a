/*
 * Computes both additions from the saved holder and hands them to the shared post effects, which
 * set them on the member's income and population sources.
 */
#include "court/ministers/DiplomacyMinister.h"

#include "court/ministers/MinisterAdditions.h"

using namespace MinisterAdditions;

void DiplomacyMinister::ApplyAssignEffects() {
  const save::Ptr<NodeData> holder = MinisterSaveData();
  // Influence 45 at a balance ratio of 1 gives 22.5, cut to 22.
  const int income = Of(holder, &CharacterStat::InfluencePower, 0.5);
  const int population = Of(holder, &CharacterStat::MilitaryPower, 0.5);
  ApplyPostEffects(TitleType::Diplomacy, Line(kIncomeLine, income) + "\n" + Line(kPopulationLine, population),
                   &income, &population);
}

void DiplomacyMinister::ApplyRemoveEffects() {
  RemovePostEffects(TitleType::Diplomacy, true, true);
}
