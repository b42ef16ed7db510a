#pragma once
// Plays a mover's two looks on its visual: the active state while it drives
// (on its continue event) and the passive one while it stands (on its stop
// event). It listens to the first mover on its own object or above while it
// is enabled.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Vehicle;

class TwoConstantValueAnimationController : public eng::Component {
 public:
  std::string _activeStateName = "Move";
  std::string _passiveStateName = "Idle";
  eng::Ref<eng::Animator> _animator;
  eng::Ref<Vehicle> _parentVehicle;

  // Takes the animator on the same object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The first mover on the transform or its parents going up; none when there is none.
  static Vehicle* FindVehicleInParents(const eng::Transform& transform);
  void PlayActiveAnimation();
  void PlayPassiveAnimation();
};
