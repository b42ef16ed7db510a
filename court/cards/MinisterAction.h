#pragma once
// The card pools of the five cabinet posts.
#include "court/cards/ActionClass.h"

struct MinisterAction {
  ActionClass EconomyMinister;
  ActionClass MilitaryMinister;
  ActionClass InteriorMinister;
  ActionClass DiplomacyMinister;
  ActionClass ReligionMinister;
};
