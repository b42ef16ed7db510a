#pragma once
#include "engine/math/Vec2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// One pointer event of a frame as fed, in feed order (the event system replays them).
struct PointerSample {
  int pointerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

}  // namespace eng
