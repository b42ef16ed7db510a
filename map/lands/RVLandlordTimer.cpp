/*
 * Counts a rewarded landlord down by frame time. StartTimer reloads the duration, hides the marker
 * and switches the owner on; OnUpdate then drains the timer until OnTimerEnd undoes this and
 * raises the event.
 */
#include "map/lands/RVLandlordTimer.h"

#include "core/data/DataManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"

int RVLandlordTimer::ActiveTimeFromContent(int fallback) {
  const DataManager* data = DataManager::RegisteredInstance();
  const auto row = data ? data->GetIntData(kActiveTimeKey) : nullptr;
  if (!row) return fallback;
  if (row->Value <= 0) {
    // A duration of 0 or less would never run out and keep the doubled pay going.
    eng::Log::Error(std::string("Content value ") + kActiveTimeKey + " is " + std::to_string(row->Value) +
                    "; a rewarded landlord lasts " + std::to_string(static_cast<int>(kDefaultActiveTime)) +
                    " s");
    return static_cast<int>(kDefaultActiveTime);
  }
  return row->Value;
}

void RVLandlordTimer::InitialiseTimers() {
  // The current duration is its own fallback, cut to whole seconds: 45.5 without a row becomes 45.
  activeTime = static_cast<float>(ActiveTimeFromContent(static_cast<int>(activeTime)));
}

void RVLandlordTimer::StartTimer() {
  InitialiseTimers();
  if (eng::Transform* warning = warningParent.Get()) warning->SetLocalScale({0, 0, 0});
  Owner().SetActive(true);
  timer = activeTime;
  if (eng::Image* fill = timerFill.Get()) fill->SetFillAmount(1);
}

void RVLandlordTimer::OnUpdate() {
  timer -= eng::Engine::Current().Clock().DeltaTime();
  // With 15 s left of 60 the fill is 0.25; a duration of 0 gives a share of 0 and ends at once
  // instead of dividing by zero.
  const float share = activeTime > 0 ? timer / activeTime : 0;
  if (eng::Image* fill = timerFill.Get()) fill->SetFillAmount(share);
  if (share <= 0) OnTimerEnd();
}

void RVLandlordTimer::OnTimerEnd() {
  if (eng::Transform* warning = warningParent.Get()) warning->SetLocalScale({1, 1, 1});
  // Switched off before the event, so a listener that calls StartTimer again leaves the object on.
  Owner().SetActive(false);
  onTimerEnd.Invoke();
}
