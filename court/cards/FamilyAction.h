#pragma once
// The card pools of the family members of one sex and age class.
#include <vector>

#include "court/cards/ActionContainer.h"

struct FamilyAction {
  std::vector<ActionContainer> IQActions;
  std::vector<ActionContainer> MilitaryActions;
  std::vector<ActionContainer> InfluenceActions;
  std::vector<ActionContainer> OtherActions;
};
