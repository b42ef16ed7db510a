#pragma once
// Root of all role-card pools: the family members', the ministers' and the king's.
#include "court/cards/GenderAction.h"
#include "court/cards/MinisterAction.h"

struct KingdomAction {
  GenderAction FamilyActions;
  MinisterAction MinisterActions;
  ActionClass KindgomActions;  // the king's pools
};
