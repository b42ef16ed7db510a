#pragma once
// Plays a farm worker's animations on the animator of its model: walking
// when it is sent, planting, carrying while it walks with a load, standing
// with its load in queues and traffic, and watering. The animator's speed
// follows the worker's walking speed (speed / 5).
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class WorkerState;

class WorkerAnimationController : public eng::Component {
 public:
  static constexpr const char* kPlant = "Plant";
  static constexpr const char* kWalking = "Walking";
  static constexpr const char* kCarryingWalking = "CarryingWalking";
  static constexpr const char* kIdleCarrying = "IdleCarrying";
  static constexpr const char* kWatering = "Watering";

  static int PlantHarvestState() { return eng::Animator::StringToHash(kPlant); }
  static int WalkingState() { return eng::Animator::StringToHash(kWalking); }
  static int CarryingWalkingState() { return eng::Animator::StringToHash(kCarryingWalking); }
  static int IdleCarryingState() { return eng::Animator::StringToHash(kIdleCarrying); }
  static int WateringState() { return eng::Animator::StringToHash(kWatering); }

  eng::Ref<eng::Animator> _animator;

  void OnCreate() override;
  // Walking for the idle state, planting for the seed state, carrying for the
  // harvest and the food run; the other states keep what plays.
  void ChangeAnimation(const WorkerState& state);
  void ChangeAnimationSpeed(float baseSpeed);
  void CustomPlayAnimation(std::string_view stateName);
  void PlayAnimation(int stateHash);
};
