#pragma once
// The castle page's totals box: the land's money and population and its
// attack and defence values, each shown only on the land types it concerns.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

class iLandDataUI : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> totalIncomeObject;
  eng::Ref<eng::SceneObject> totalPopulationObject;
  eng::Ref<eng::SceneObject> attackValueObject;
  eng::Ref<eng::SceneObject> defenceValueObject;
  eng::Ref<eng::TextLabel> totalIncome;
  eng::Ref<eng::TextLabel> totalPopulation;
  eng::Ref<eng::TextLabel> attackValue;
  eng::Ref<eng::TextLabel> defenceValue;

  void OnEnable() override;
};
