#pragma once
// Tap recognition on a building's state object: a press and release on the
// object's collider count as a tap when the release is not over the
// interface, the pointer's world point (at depth 0 as the main camera sees
// it) moved at most MAX_CLICK_DRAG_DISTANCE world units between them, and a
// ray from the main camera through the release point hits this object's own
// collider first. A drag, a release over the interface or a ray hitting
// another collider is ignored.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class UpgradeableBuilding;

class BuildingInputHandler : public eng::Component {
 public:
  static constexpr float MAX_CLICK_DRAG_DISTANCE = 2;

  void OnPointerDownOnCollider() override;
  void OnPointerUpOnCollider() override;

  // The tap.
  virtual void OnClicked() = 0;

 protected:
  // The nearest building among this object and its parents; null when there is none.
  UpgradeableBuilding* FindBuilding() const;

 private:
  eng::Vec3 _firstHitPosition;
};
