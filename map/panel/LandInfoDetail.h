#pragma once
// The figures block of the selected-land panel: the land's money, population
// and happiness, the two per-second labels (hidden on this panel), and the
// population area: the land's own, or for a rival kingdom its total with
// the land's row and the land's castle picture.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class LandInfoDetail : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _landPopulationUI;
  eng::Ref<eng::SceneObject> _totalKingdomPopulationObject;
  eng::Ref<eng::SceneObject> _landPopulationObject;
  eng::Ref<eng::TextLabel> _kingdomPopulationText;
  eng::Ref<eng::TextLabel> _landPopulationText;
  eng::Ref<eng::TextLabel> _incomeText;
  eng::Ref<eng::TextLabel> _populationText;
  eng::Ref<eng::TextLabel> _happinessText;
  eng::Ref<eng::TextLabel> _incomePerSecText;
  eng::Ref<eng::TextLabel> _populationPerSecText;
  eng::Ref<eng::Image> _castleImage;
};
