#pragma once
// The village's event timer: once the village tutorial is done, every 110 to
// 170 seconds (whatever view is shown) a random village building is asked to
// show its speech bubble. A pick that falls on a locked building or on a
// bubble already shown shows nothing new until the next turn.
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "court/bubbles/BuildingEventHandler.h"
#include "engine/scene/Component.h"

class BuildingEventRaiser : public eng::Component {
 public:
  static constexpr float MinEventInterval = 110;
  static constexpr float MaxEventInterval = 170;

  float _timer = 0;
  float _timeToRaiseEvent = 120;

  // The village's pick of a bubble (the building finder's
  // GetRandomEventHandler); unset or null: no bubble this turn.
  SceneHook<BuildingEventHandler*()> GetRandomEventHandler{"BuildingEventRaiser.GetRandomEventHandler"};

  void OnStart() override;
  void OnUpdate() override;

  void SetRandomRaiseTime();
  void RaiseEvent();
};
