/*
 * Fills the offer's label with the time a rewarded landlord serves, taking the duration from the
 * content each time it is enabled.
 */
#include "map/landlord/RVTimerHireManager.h"

#include "map/landlord/RVLandlordTime.h"
#include "map/lands/RVLandlordTimer.h"

std::string RVTimerHireManager::FormatTime(float seconds) {
  return FormatRVLandlordTime(seconds);
}

void RVTimerHireManager::InitialiseTimers() {
  activeTime = RVLandlordTimer::ActiveTimeFromContent(activeTime);
}

void RVTimerHireManager::OnEnable() {
  InitialiseTimers();
  eng::TextLabel* label = timerText.Get();
  if (!label) return;
  const std::string duration = FormatTime(static_cast<float>(activeTime));
  if (!timerTextSo) {
    label->SetText("2x For " + duration);
    return;
  }
  // Works on a copy, so the shared text keeps its "#" marks. The search resumes behind the
  // inserted duration.
  std::string text = timerTextSo->Text;
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + duration.size()))
    text.replace(at, 1, duration);
  label->SetText(text);
}
