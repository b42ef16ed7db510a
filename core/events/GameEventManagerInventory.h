#pragma once
// The inventory event bus: items added and removed; money, gold and gems
// earned and spent.
#include "core/events/GameEventBus.h"
#include "core/events/GameEventTypes.h"

class GameEventManagerInventory : public GameEventBus<GameEventTypesInventory, GameEventManagerInventory> {
 public:
  EventMap AllGameEventsInventory;
  static EventMap& EventsOf(GameEventManagerInventory& bus) { return bus.AllGameEventsInventory; }
};
