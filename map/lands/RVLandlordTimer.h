#pragma once
// The time of a rewarded landlord on one land: started when the player earns
// one, it hides the land's landlord marker, runs down each frame with its
// fill showing the remaining share, and at 0 brings the marker back and
// invokes its end event (the game scene clears the land's rewarded landlord
// there).
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class RVLandlordTimer : public eng::Component {
 public:
  static constexpr float kDefaultActiveTime = 60;
  static constexpr const char* kActiveTimeKey = "RVLandlordActiveTime";

  eng::Ref<eng::Image> timerFill;
  eng::SceneEvent<> onTimerEnd;
  eng::Ref<eng::Transform> warningParent;
  float activeTime = kDefaultActiveTime;
  float timer = kDefaultActiveTime;

  // InitialiseTimers, the marker shrunk to nothing, the timer's object on,
  // the full time ahead.
  void StartTimer();
  // The duration from the content ("RVLandlordActiveTime"); without a row it
  // stays as it is, and a row of 0 or less is reported and 60 s used.
  void InitialiseTimers();
  void OnUpdate() override;
  // The marker back to full size, the timer's object off, onTimerEnd.
  void OnTimerEnd();
  float getRemainingTime() const { return timer; }

  // The rewarded landlord's duration in seconds from the content; `fallback`
  // without a row, 60 (reported) for a row of 0 or less.
  static int ActiveTimeFromContent(int fallback);
};
