/*
 * Forwards to the running engine's world, looked up on each call; without one, each of these calls
 * throws std::logic_error.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask,
                                           bool hitTriggers) {
  return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            bool hitTriggers) {
  return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, hitTriggers);
}

Vec3 Physics::Gravity() {
  return PhysicsWorld::Current().settings.gravity;
}

void Physics::SetGravity(Vec3 g) {
  // Bodies feel it from their next step on; a sleeping body is not woken by the change.
  PhysicsWorld::Current().settings.gravity = g;
}

}  // namespace eng
