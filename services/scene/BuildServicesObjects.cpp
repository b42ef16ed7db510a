#include "services/scene/BuildServicesObjects.h"

ServicesObjects BuildServicesObjects(eng::Scene& scene) {
  auto& events = scene.CreateObject("EventManager").AddComponent<EventManager>();
  return ServicesObjects{events};
}
