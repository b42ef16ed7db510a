/*
 * Runs down the shield time held in the land's record and mirrors it on the label. This component
 * also ends the shield, so the time falls only while it is updated.
 */
#include "map/labels/LandShieldTimerHandler.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/time/FrameClock.h"
#include "map/lands/Land.h"

std::string LandShieldTimerHandler::FormatShieldTime(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  // Fractions are dropped: 125.7 seconds give 2 minutes and 5 seconds, shown as "02:05".
  const int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60));
  return fmt::format("{:02}:{:02}", minutes, rest);
}

void LandShieldTimerHandler::OnUpdate() {
  const Land* land = myLand.Get();
  if (!land) return;
  const save::Ptr<LandData> record = land->GetLandData();
  eng::SceneObject* shown = timerObject.Get();
  if (!record || !record->IsShielded) {
    if (shown && shown->ActiveSelf()) shown->SetActive(false);
    return;
  }
  if (shown && !shown->ActiveSelf()) shown->SetActive(true);
  record->shieldedTime -= eng::Engine::Current().Clock().DeltaTime();
  if (record->shieldedTime > 0) {
    if (eng::TextLabel* label = timerText.Get()) label->SetText(FormatShieldTime(record->shieldedTime));
    return;
  }
  // The last frame may overshoot, say from 0.01 to -0.01, so the stored time is set to exactly 0.
  record->shieldedTime = 0;
  record->IsShielded = false;
  if (shown) shown->SetActive(false);
}
