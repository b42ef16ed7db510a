#pragma once
// The buildings' markers (world canvases) and the colliders that take their
// taps are live only in the village view: on every game-state change, and at
// its start step for the state it starts in, each is enabled exactly when
// the state is TYCOON (the camera also rests over the village in the main
// menu, where a tap must not unlock a building).
#include <vector>

#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"

class VillageViewSwitch : public GameStateDependency {
 public:
  std::vector<eng::Ref<eng::Canvas>> canvases;
  std::vector<eng::Ref<eng::Collider>> colliders;

  void OnStart() override;
  void OnStateChangeCallback(GameStates state) override;
};
