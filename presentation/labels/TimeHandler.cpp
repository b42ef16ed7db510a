/*
 * Flips the manual stop and picks the icon from that flag and the time manager's state.
 */
#include "presentation/labels/TimeHandler.h"

#include "core/time/TimeManager.h"

void TimeHandler::ChangeTimeStop() {
  ManualTimeStop = !ManualTimeStop;
  UpdateIcon();
}

void TimeHandler::UpdateIcon() {
  eng::Image* icon = Icon.Get();
  if (!icon) return;
  // Having no registered time manager counts as time not running.
  const TimeManager* time = TimeManager::RegisteredInstance();
  const bool running = time && time->IsTimeActive();
  icon->SetSprite(ManualTimeStop || !running ? StopIcon : PlayIcon);
}
