#pragma once
// The view of the conquest reward pop-up, as far as its claim button needs
// it so far: the land it shows. Its labels come with the conquest flow.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "map/lands/Land.h"

class NewLandConqueredUI : public eng::Component {
 public:
  // The land being shown.
  eng::Ref<Land> selectedLand;
};
