#pragma once
// Puts the game's services into a game scene: the object "EventManager"
// (the second analytics SDK's events).
#include "engine/scene/Scene.h"
#include "services/analytics/EventManager.h"

struct ServicesObjects {
  EventManager& events;
};

ServicesObjects BuildServicesObjects(eng::Scene& scene);
