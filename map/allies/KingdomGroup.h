#pragma once
// A kingdom that may help in an attack: its population over the lands that
// count and the player's relation with it.
#include "core/save/KingdomFamily.h"

struct KingdomGroup {
  KingdomFamily Family = KingdomFamily::FREE_LAND;
  int TotalPopulation = 0;
  int Relation = 0;
};
