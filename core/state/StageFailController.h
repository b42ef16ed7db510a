#pragma once
// Button handler of the level-fail panel (the reign is lost).
#include "engine/scene/Component.h"

class StageFailController : public eng::Component {
 public:
  // The panel's retry button: the developer settings panel's full reset,
  // which resets all progress and quits the app; nothing without that panel.
  void OnLevelFailRetryButtonClicked();
};
