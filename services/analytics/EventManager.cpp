#include "services/analytics/EventManager.h"

#include <string>

#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

EventManager* EventManager::Instance() {
  EventManager* p = instance_->Get();
  return p && p->IsAlive() ? p : nullptr;
}

void EventManager::OnCreate() {
  instance_ = eng::Ref<EventManager>(this);
  IEventManager::Register(*this, *this);
}

void EventManager::OnDestroy() {
  IEventManager::Unregister(this);
  if (instance_->Get() == this) instance_->Reset();
}

void EventManager::SendProgressionEvent(ProgressionTypes eventType, int levelNumber) {
  if (!useSecondAnalytics || !eng::DeviceServices::HasCurrent()) return;
  const int status = static_cast<int>(eventType) - 1;
  if (status < 0) return;  // no progression status stands for an undefined type
  eng::DeviceServices::Current().Sdks().Analytics().ProgressionEvent(
      static_cast<eng::ProgressionStatus>(status), "Level", "Level_" + std::to_string(levelNumber));
}
