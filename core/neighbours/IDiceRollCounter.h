#pragma once
// The saved dice count of the dice board, as the decision cards and the map reach it.
#include "core/neighbours/RegisteredNeighbour.h"

class IDiceRollCounter : public RegisteredNeighbour<IDiceRollCounter> {
 public:
  virtual ~IDiceRollCounter() = default;
  // Adds dice and announces the new count; nothing for 0 or less or while
  // the dice board is not active yet.
  virtual void AddCount(int amount, bool canExceedLimit) = 0;
  // The current number of dice.
  virtual int RollCount() = 0;
  // The dice of a conquered land: the content's count for the map's level
  // (at least 1) added, counted and announced as earned by "LandConquer".
  virtual void AddLandConquerSpin() {}
};
