#pragma once
// The dice board's saved raid count, as the map's raid button follows it.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IRaidManager : public RegisteredNeighbour<IRaidManager> {
 public:
  virtual ~IRaidManager() = default;
  // The raids the player holds.
  virtual int RaidCount() const = 0;
  bool HasRaid() const { return RaidCount() > 0; }

  // The raid count changed.
  static inline eng::ProcessStatic<eng::Event<>> OnRaidCountChanged{};
};
