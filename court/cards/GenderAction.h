#pragma once
// The family pools by sex.
#include "court/cards/AgeAction.h"

struct GenderAction {
  AgeAction Male;
  AgeAction Female;
};
