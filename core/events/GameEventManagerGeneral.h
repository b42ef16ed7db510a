#pragma once
// The general event bus: level start, completion, failure and restart, and
// pooled items created and deleted.
#include "core/events/GameEventBus.h"
#include "core/events/GameEventTypes.h"

class GameEventManagerGeneral : public GameEventBus<GameEventTypesGeneral, GameEventManagerGeneral> {
 public:
  EventMap AllGameEventsGeneral;
  static EventMap& EventsOf(GameEventManagerGeneral& bus) { return bus.AllGameEventsGeneral; }
};
