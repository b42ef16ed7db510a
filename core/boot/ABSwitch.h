#pragma once
// After an A/B group switch: one second (real time) after its start step,
// the game scene is loaded again with the new group.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class ABSwitch : public eng::Component {
 public:
  void OnStart() override { StartRoutine(LoadGame()); }

 private:
  eng::Routine LoadGame();
};
