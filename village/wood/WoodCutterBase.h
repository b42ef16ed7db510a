#pragma once
// A wood cutter. The town hall hires it and sends it, one at a time, to a
// grown tree of the forest: it walks the road into the forest, then straight
// to 2 units short of its tree (its own speed, plain frame time), faces it
// and chops (every blow shakes the tree). With the log it walks to the
// sawmill and queues there; at the head it saws (the sawmill's earning is
// paid), carries the planks to the royal house (one WOOD and its own
// earning) and walks home to the town hall's queue. Each bar lasts 10 s x
// the village time speed.
//
// Its Speed, Earning and Capacity come from the town hall's rows
// "TownHall_WoodCutter" at its layer's level, read at its start only (later
// upgrades reach it at the next start); the sawmill's earning is read at
// each delivery. Nothing of a cutter is saved.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/workers/HiredWalker.h"
#include "village/workers/QueueJoinRetry.h"

class CustomAnimationController;
class Forest;
class LoadingHandler;
class Royalhouse;
class Sawmill;
class SawmillQueueManager;
class TownHall;
class Wood;

enum class WoodCutterStates { ReturnBase = 0, WoodCutting = 1, Sawmill = 2, RoyalCastle = 3 };

class WoodCutterBase : public HiredWalker, public eng::AnimationEventReceiver {
 public:
  static constexpr const char* kRowId = "TownHall_WoodCutter";
  static constexpr const char* kWalking = "WoodCutterWalking";
  static constexpr const char* kCarryingWalking = "WoodCutterCarryingWalking";
  static constexpr const char* kIdleCarrying = "WoodCutterIdleCarrying";
  static constexpr const char* kSlicing = "WoodCutterSlicing";
  // The cutter stops this far short of its tree.
  static constexpr float kTreeGap = 2;
  // The bar's fixed speed, minimum and maximum.
  static constexpr double kBarValue = 10;
  static constexpr float kTextHeight = 12;

  WoodCutterBase() : HiredWalker(kRowId, 3) {}
  WoodCutterStates _currentState = WoodCutterStates::ReturnBase;
  eng::Ref<Wood> _currentWood;
  eng::Ref<::Sawmill> _sawmill;
  eng::Ref<TownHall> _townHall;
  eng::Ref<Forest> _forest;
  eng::Ref<Royalhouse> _royalCastle;
  eng::Ref<LoadingHandler> _loadingHandler;
  eng::Ref<CustomAnimationController> _animationController;
  eng::Ref<SawmillQueueManager> _sawmillQueueManager;
  eng::Ref<eng::SceneObject> _axe, _slicedWood, _processedWood;

  bool CanIPause() override {
    return _currentState == WoodCutterStates::Sawmill || _currentState == WoodCutterStates::RoyalCastle;
  }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnWaypointReached() override;
  void SetSpeed(UpgradeableBuilding* building) override;
  void OnWaiting() override;
  void OnWeCameFirst() override;
  // A blow of the chop animation shakes the tree.
  void OnAnimationEvent(const eng::AnimationEvent& e) override;

  // The town hall is its building; it queues there.
  void SetBuildingReferences() override;
  void SetTargetWood(Wood* wood);
  void ChangeState(WoodCutterStates state);
  void OnLoadingFinish();
  void DoFinalApproachToWood();
  void StartHarvesting();
  void AddMoney(double earning);
  void OnVehicleStopped();
  void OnVehicleResumed();
  Waypoint* GetTargetWaypoint() const override;

 protected:
  void JoinHomeQueue() override;

 private:
  void OnStateEntered();
  Waypoint* LegStart() const;
  QueueJoinRetry queueJoin_;
};
