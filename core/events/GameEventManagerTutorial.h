#pragma once
// The tutorial event bus: a tutorial step started and completed.
#include "core/events/GameEventBus.h"
#include "core/events/GameEventTypes.h"

class GameEventManagerTutorial : public GameEventBus<GameEventTypesTutorial, GameEventManagerTutorial> {
 public:
  EventMap AllGameEventsTutorial;
  static EventMap& EventsOf(GameEventManagerTutorial& bus) { return bus.AllGameEventsTutorial; }
};
