#pragma once
// What sets the village's incidents and fires off: while the player looks
// at the village, every `pauseEvery` seconds of game time one mover is
// stopped by an incident, the kinds taking turns, and every `fireEvery`
// seconds a fire breaks out, the fireman setting out `firemanAfter` seconds
// later. A new incident waits while a mover still stands paused (the
// encounter button shows one incident at a time), and is raised only for a
// kind whose free movers the player can all tap (their colliders are on:
// they are out in the village, not parked out of sight), so that every
// incident can be ended. A new fire waits while one burns or the fireman is
// out.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "village/ambient/PauseTypes.h"
#include "village/ambient/RandomFireManager.h"
#include "village/ambient/RandomPauseManager.h"

class VillageIncidentTimer : public eng::Component {
 public:
  float pauseEvery = 60;
  float fireEvery = 180;
  float firemanAfter = 5;
  eng::Ref<RandomPauseManager> pauses;
  eng::Ref<RandomFireManager> fires;

  void OnUpdate() override;
  // One incident now, for the next kind in turn that can have one; none
  // while a mover stands paused.
  void RaiseIncident();
  // One fire now, and the fireman after his delay; none while a fire burns
  // or the fireman is out.
  void RaiseFire();

 private:
  bool CanBePaused(PauseUnitTypes kind) const;
  float pauseTimer_ = 0;
  float fireTimer_ = 0;
  int nextKind_ = 0;
};
