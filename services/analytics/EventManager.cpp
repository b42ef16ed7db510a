#include "services/analytics/EventManager.h"

#include <string>

#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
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

void EventManager::SendCustomEventMultiParameters(
    const std::string& key, const std::vector<std::pair<std::string, std::string>>& keyValuePairs) {
  if (!useSecondAnalytics || !eng::DeviceServices::HasCurrent()) return;
  std::string text;
  for (const auto& [k, v] : keyValuePairs) {
    if (!text.empty()) text += ";";
    text += k + "=" + v;
  }
  eng::DeviceServices::Current().Sdks().Analytics().CustomEvent(key, text);
}

void EventManager::GenderEvent() {
  const GameData* game = GlobalVariables::GameData.Get().get();
  const bool isKingMale = game && game->Family && game->Family->IsKingMale;
  SendCustomEventMultiParameters("GenderSelection", {{"gender", isKingMale ? "King" : "Queen"}});
}

void EventManager::SendMinisterEvent(const std::string& ministerType) {
  const GameData* game = GlobalVariables::GameData.Get().get();
  SendCustomEventMultiParameters("Ministers",
                                 {{"minister_id", ministerType},
                                  {"minister_fired", std::to_string(game ? game->MinisterFired : 0)},
                                  {"minister_assigned", std::to_string(game ? game->MinisterAssigned : 0)}});
}
