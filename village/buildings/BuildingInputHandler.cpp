/*
 * Turns a press and a release on a collider into one tap. The press stores a world point, the
 * release checks it against the new one, and a derived handler acts in OnClicked.
 */
#include "village/buildings/BuildingInputHandler.h"

#include "core/util/Utility.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "village/buildings/UpgradeableBuilding.h"

namespace {

// Press and release must share this conversion, or their distance would mean nothing.
eng::Vec3 PointerWorldPoint(const eng::Camera& camera) {
  const eng::Vec2 p = eng::Input::PointerPosition();
  return camera.ScreenToWorldPoint({p.x, p.y, 0});
}

}  // namespace

void BuildingInputHandler::OnPointerDownOnCollider() {
  if (const eng::Camera* camera = eng::Camera::Main()) _firstHitPosition = PointerWorldPoint(*camera);
}

void BuildingInputHandler::OnPointerUpOnCollider() {
  if (Utility::IsPointerOverUIObject()) return;
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  // A move of exactly the limit still counts as a tap.
  if (eng::Vec3::Distance(PointerWorldPoint(*camera), _firstHitPosition) > MAX_CLICK_DRAG_DISTANCE) return;
  const eng::Vec2 p = eng::Input::PointerPosition();
  const auto hit = eng::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}));
  if (hit && hit->collider && &hit->collider->Owner() == &Owner()) OnClicked();
}

UpgradeableBuilding* BuildingInputHandler::FindBuilding() const {
  return GetComponentInParent<UpgradeableBuilding>();
}
