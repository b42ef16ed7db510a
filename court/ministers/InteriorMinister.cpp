/*
 * Turns the saved holder's IQ into a population addition and its influence into a happiness line.
 */
#include "court/ministers/InteriorMinister.h"

#include "court/ministers/MinisterAdditions.h"

using namespace MinisterAdditions;

void InteriorMinister::ApplyAssignEffects() {
  const save::Ptr<NodeData> holder = MinisterSaveData();
  const int population = Of(holder, &CharacterStat::IQPower, 0.5);
  // Happiness goes into the label text alone; MinisterManager works out the total separately from
  // the save.
  ApplyPostEffects(TitleType::Interior,
                   Line(kPopulationLine, population) + "\n" + Line(kHappinessLine, Happiness(holder)),
                   nullptr, &population);
}

void InteriorMinister::ApplyRemoveEffects() {
  RemovePostEffects(TitleType::Interior, false, true);
}
