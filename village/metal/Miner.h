#pragma once
// A miner. The blacksmith hires it and sends it to a ready mine: it walks
// the road there and digs, carries the ore to the blacksmith's processing
// point (the blacksmith's boosted earning, read at that moment, is paid),
// takes the result to the royal house (one MINES) and walks back to the
// blacksmith's queue. Its bar lasts (the "Blacksmith" Speed row's baseValue
// + maxValue - the blacksmith's Speed) x the village time speed, refreshed
// at every road point it reaches.
//
// Its Speed, Earning and Capacity come from the blacksmith's rows
// "Blacksmith_Cart" at its layer's level, read at its start only. It never
// stands in a worker queue. Nothing of a miner is saved.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/workers/HiredWalker.h"

class Blacksmith;
class CustomAnimationController;
class LoadingHandler;
class Mine;
class Royalhouse;

enum class MinerStates { Mine = 0, MineProcessing = 1, RoyalCastle = 2, ReturnBase = 3 };

class Miner : public HiredWalker {
 public:
  static constexpr const char* kRowId = "Blacksmith_Cart";
  // The Speed row that times the miners' bar.
  static constexpr const char* kBarRowId = "Blacksmith";
  static constexpr const char* kWalking = "MinerWalking";
  static constexpr const char* kCarryingWalking = "MinerCarryingWalking";
  static constexpr const char* kDigging = "MinerSlicingNoEvent";
  static constexpr const char* kIdleCarrying = "MinerIdleCarrying";
  static constexpr float kTextHeight = 12;

  Miner() : HiredWalker(kRowId, 1) {}
  MinerStates _currentState = MinerStates::Mine;
  eng::Ref<::Mine> _currentMine;
  eng::Ref<eng::SceneObject> _mineVisual, _processedMineVisual;
  eng::Ref<LoadingHandler> _loadingHandler;
  eng::Ref<CustomAnimationController> _customAnimationController;
  eng::Ref<Royalhouse> _royalCastle;
  eng::Ref<Blacksmith> _blackSmith;

  bool CanIPause() override { return true; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnWaypointReached() override;
  void SetSpeed(UpgradeableBuilding* building) override;
  // No queue takes a miner: waiting and being first are reported as errors.
  void OnWaiting() override;
  void OnWeCameFirst() override;

  // The blacksmith is its building; it queues there.
  void SetBuildingReferences() override;
  void SetLoadingHandlerData();
  void SetTargetMine(::Mine* mine);
  void ChangeState(MinerStates state);
  void OnLoadingFinish();
  void AddMoney();
  Waypoint* GetTargetWaypoint() const override;

 protected:
  void JoinHomeQueue() override;

 private:
  void OnStateEntered();
  Waypoint* LegStart() const;
  void PlayAnimation(const char* name);
};
