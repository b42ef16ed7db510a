#pragma once
// A chicken wandering in the farm yard: it picks a spot within rangeX by
// rangeZ around its parent's origin, walks there (flagging "IsWalking" on its
// animator), waits a few seconds and picks the next.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/random/EngineRandom.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class ChickenRandomMovement : public eng::Component {
 public:
  static constexpr const char* IsWalkingParameter = "IsWalking";
  static constexpr float kArrivedDistance = 0.1f;

  float moveSpeed = 2;
  float rotationSpeed = 2;
  float waitTimeMin = 2;
  float waitTimeMax = 5;
  float rangeX = 10;
  float rangeZ = 10;
  eng::Ref<eng::Animator> _animator;
  eng::Vec3 _targetPosition;
  bool _isMoving = false;
  // The chickens draw from a generator of their own, so the farmyard never
  // shifts the game's other draws.
  eng::EngineRandom _random;

  void OnStart() override;
  void OnUpdate() override;

  eng::Vec3 ChooseTarget();

 private:
  eng::Routine Wander();
  void SetWalking(bool walking);
};
