#include "core/save/CharacterResourceData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<CharacterResourceData>::Describe(eng::ClassMap<CharacterResourceData>& m) {
  m.Type("CharacterResourceData");
  // the three contributions per second of play
  m.Field("IncomePerSeconds", &CharacterResourceData::IncomePerSeconds);
  m.Field("HappinessPerSeconds", &CharacterResourceData::HappinessPerSeconds);
  m.Field("PopulationPerSeconds", &CharacterResourceData::PopulationPerSeconds);
}
