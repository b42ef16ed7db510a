#pragma once
// The castle page's host of a player land's building widgets, as far as the
// own-land panel reaches it so far: the land it shows. The widgets come with
// the castle upgrades.
#include "engine/scene/Component.h"

class PanelUI : public eng::Component {
 public:
  // The land the page shows.
  int LandID = 0;

  // Loads the shown land into the building widgets.
  void SetLandData() {}
};
