#pragma once
// The family pools of one sex, by age class.
#include "court/cards/FamilyAction.h"

struct AgeAction {
  FamilyAction Baby;
  FamilyAction Child;
  FamilyAction Teenager;
  FamilyAction Adult;
  FamilyAction Old;
};
