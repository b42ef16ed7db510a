#pragma once
// The header block of the castle page: the kingdom's name and the land's
// money, happiness and population. The land-type icon and the upgrade
// progress come with the castle page.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "map/lands/Land.h"

class InfoControllerUI : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> kingdomText;
  eng::Ref<eng::TextLabel> incomeText;
  eng::Ref<eng::TextLabel> happinessText;
  eng::Ref<eng::TextLabel> populationText;

  // Remembers the land and fills the labels from its record.
  void Init(Land& land);
  Land* SelectedLand() const { return land_.Get(); }

 private:
  eng::Ref<Land> land_;
};
