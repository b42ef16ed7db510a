#pragma once
// The hub of the second analytics SDK: one component of the game scene that
// sends the game's progression events. The switch of the second SDK (on by
// default) decides whether an event reaches the SDK.
#include "core/neighbours/IEventManager.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class EventManager : public eng::Component, public IEventManager {
 public:
  // The live component, set at creation.
  static EventManager* Instance();

  // The second analytics SDK is in use.
  bool useSecondAnalytics = true;

  void OnCreate() override;
  void OnDestroy() override;

  // Reaches the SDK as status type - 1, environment "Level" and stage "Level_<number>".
  void SendProgressionEvent(ProgressionTypes eventType, int levelNumber) override;

 private:
  static inline eng::ProcessStatic<eng::Ref<EventManager>> instance_{};
};
