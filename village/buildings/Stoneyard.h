#pragma once
// The stone yard: the buffer of the stone chain. Its stored amount
// (CurrentCapacity) is the broken stone that rubble carts unload and stone
// carts take away, each calling AddToCurrentCapacity and then
// OnCapacityIncreased or OnCapacityDecreased with the same signed amount,
// which the yard passes on unchanged to its gates. Its full warning and
// full effect show while the stone is within less than 1 of its capacity,
// and its remove-rubble button from 85 % fill; they are checked at start and
// whenever the yard's stone, capacity or expansion changes, together with
// the dump heap (its height follows the fill, never below 10 %) and the
// brick stacks (StoneYardBricksHandler). Crane 1 unloads the rubble carts,
// crane 2 loads the stone carts.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/stone/CraneAnimation.h"
#include "village/stone/StoneYardBricksHandler.h"

class Vehicle;

class Stoneyard : public SpawnerBuilding {
 public:
  static constexpr const char* kFullCountKey = "stoneYardFullCount";
  // The fill from which the remove-rubble button shows.
  static constexpr double kRemoveRubbleRatio = 0.85;

  static constexpr float kDumpSeconds = 0.1f;
  static constexpr float kMinDumpHeight = 0.1f;
  static constexpr float kBrickSeconds = 0.2f;
  static constexpr float kBrickGap = 0.05f;
  static constexpr float kHiddenBrickScale = 0.95f;

  eng::Ref<CraneAnimation> _crane1, _crane2;
  eng::Ref<eng::SceneObject> _warningObject, _removeRubbleObject, _fullParticle;
  eng::Ref<eng::Transform> _dump;
  // The brick stacks in fill order.
  std::vector<eng::Ref<eng::SceneObject>> _bricks;
  // The signed amount of each delivery and each withdrawal.
  eng::Event<double> OnCapacityIncreasedAction;
  eng::Event<double> OnCapacityDecreasedAction;

  Stoneyard() { buildingType = BuildingType::Stoneyard; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnCapacityIncreased(double amount) override { OnCapacityIncreasedAction.Raise(amount); }
  void OnCapacityDecreased(double amount) override { OnCapacityDecreasedAction.Raise(amount); }
  // Stone / capacity within 0..1; 0 without a capacity above 0.
  double GetRatio() const;
  // Opens the rewarded rubble removal.
  void OnRemoveRubbleButtonClicked();
  // A run of the first (unloading) or second (loading) crane lasting the vehicle's loading time.
  void StartCrane1Animation(float loadingTime, Vehicle* vehicle);
  void StartCrane2Animation(float loadingTime, Vehicle* vehicle);
  // Null before the start step.
  const StoneYardBricksHandler* BricksHandler() const { return _stoneYardBricksHandler.get(); }

  // The full warning and effect, and the remove-rubble button.
  void _CheckWarnings();

 protected:
  // Completes the stone-yard unlock sub-step of the village tutorial on Unlocked.
  void OnStateChanged(BuildingState state) override;

 private:
  void _OnCapacityStateChanged(UpgradeableBuilding* building);
  void _UpdateDumpVisuals();
  void _UpdateBrickVisuals();

  std::unique_ptr<StoneYardBricksHandler> _stoneYardBricksHandler;

  std::vector<std::pair<eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>*, eng::Subscription>> refresh_;
};
