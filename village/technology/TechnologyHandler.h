#pragma once
// The technology panel's root. The cards' effects raise the kingdom's
// percentage increases (of the income figure, the population figure and the
// attack chance); the opening button shows the panel unless a pop-up is open.
#include "engine/scene/Component.h"

class TechnologyHandler : public eng::Component {
 public:
  void IncreaseIncomePerSec(float amount);
  void IncreasePopulationPerSec(float amount);
  void IncreaseAttackChance(float amount);
  void OnTechnologyButtonClicked();
};
