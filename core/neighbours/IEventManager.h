#pragma once
// The analytics hub of the second analytics SDK as the earlier parts of the
// game call it (the events they send themselves).
#include <string>

#include "core/neighbours/RegisteredNeighbour.h"

class IEventManager : public RegisteredNeighbour<IEventManager> {
 public:
  enum class ProgressionTypes { UNDIFINED = 0, START = 1, COMPLETE = 2, FAIL = 3 };

  // The first ruler's sex was confirmed: "GenderSelection" with "gender"
  // "King" for a king, else "Queen" (read from the saved family).
  virtual void GenderEvent() {}
  // A cabinet post was filled or vacated: "Ministers" with the post's kind
  // ("Economy" ... "Religion") and the saved firing and assignment counts.
  virtual void SendMinisterEvent(const std::string& /*ministerType*/) {}

  virtual ~IEventManager() = default;
  // A progression event of that type for the level number.
  virtual void SendProgressionEvent(ProgressionTypes eventType, int levelNumber) = 0;
};
