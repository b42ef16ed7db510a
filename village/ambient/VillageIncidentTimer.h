#pragma once
// What sets the village's incidents and fires off while the player looks
// at the village. An incident is due `pauseEvery` seconds of game time after
// the last one ended (the encounter button shows one incident at a time);
// once due, it stops the first mover seen out on the road, driving, with its
// collider on and its bubble in view clear of the interface, so that the
// player sees it stop and can tap it (movers parked at their building,
// hidden, busy at a loading bar or out of sight are left alone), the kinds
// taking turns. Every `fireEvery` seconds a fire breaks out, the fireman
// setting out `firemanAfter` seconds later; a new fire waits while one
// burns or the fireman is out.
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
  // One incident now, for the next kind in turn with a mover out on the
  // road in sight; none while a mover stands paused. Whether one was raised.
  bool RaiseIncident();
  // One fire now, and the fireman after his delay; none while a fire burns
  // or the fireman is out.
  void RaiseFire();

 private:
  bool CanBePaused(PauseUnitTypes kind) const;
  float pauseTimer_ = 0;
  float fireTimer_ = 0;
  int nextKind_ = 0;
};
