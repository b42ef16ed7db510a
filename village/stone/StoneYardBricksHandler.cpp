/*
 * Holds a stock and a capacity in whole stones and works out every brick flag anew after each
 * change, so the flags follow from the two numbers alone. Adding is capped at the capacity and
 * removing stops at zero.
 */
#include "village/stone/StoneYardBricksHandler.h"

#include <algorithm>

#include <fmt/format.h>

StoneYardBricksHandler::StoneYardBricksHandler(int capacity, int current, int brickCount)
    : CurrentCapacity(current),
      Capacity(capacity),
      _bricks(static_cast<std::size_t>(std::max(brickCount, 0))) {
  UpdateBricksState();
}

void StoneYardBricksHandler::UpdateCapacity(int newCapacity, int current) {
  Capacity = newCapacity;
  CurrentCapacity = std::min(current, newCapacity);
  UpdateBricksState();
}

void StoneYardBricksHandler::AddStones(int amount) {
  CurrentCapacity = std::min(CurrentCapacity + amount, Capacity);
  UpdateBricksState();
}

void StoneYardBricksHandler::RemoveStones(int amount) {
  CurrentCapacity = std::max(CurrentCapacity - amount, 0);
  UpdateBricksState();
}

void StoneYardBricksHandler::UpdateBricksState() {
  // The constructor turns a negative brick count into 0, and with no bricks the step below would
  // divide by zero.
  if (_bricks.empty()) return;
  // With capacity 10 and 3 bricks the step is about 3.33, so a stock of 6 shows only the first;
  // the second needs about 6.67.
  const float step = static_cast<float>(Capacity) / static_cast<float>(_bricks.size());
  for (std::size_t i = 0; i < _bricks.size(); ++i)
    _bricks[i] = step * static_cast<float>(i + 1) <= static_cast<float>(CurrentCapacity);
}

std::string StoneYardBricksHandler::ToString() const {
  std::string flags;
  for (std::size_t i = 0; i < _bricks.size(); ++i)
    flags += (i ? ", " : "") + std::string(_bricks[i] ? "True" : "False");
  return fmt::format("CurrentCapacity: {}, Capacity: {}, Bricks: [{}]", CurrentCapacity, Capacity, flags);
}
