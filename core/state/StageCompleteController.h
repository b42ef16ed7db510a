#pragma once
// Button handler of the level-complete panel.
#include "engine/scene/Component.h"

class StageCompleteController : public eng::Component {
 public:
  // The panel's next button: on to the next level (the level manager's
  // NextLevel); nothing without a level manager.
  void OnLevelCompleteNextButtonClicked();
};
