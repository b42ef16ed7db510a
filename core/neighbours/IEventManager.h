#pragma once
// The analytics hub of the second analytics SDK as the earlier parts of the
// game call it (the events they send themselves).
#include "core/neighbours/RegisteredNeighbour.h"

class IEventManager : public RegisteredNeighbour<IEventManager> {
 public:
  enum class ProgressionTypes { UNDIFINED = 0, START = 1, COMPLETE = 2, FAIL = 3 };

  virtual ~IEventManager() = default;
  // A progression event of that type for the level number.
  virtual void SendProgressionEvent(ProgressionTypes eventType, int levelNumber) = 0;
};
