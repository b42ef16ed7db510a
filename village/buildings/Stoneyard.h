#pragma once
// The stone yard: the buffer of the stone chain. Its stored amount
// (CurrentCapacity) is the broken stone that rubble carts unload and stone
// carts take away, each calling AddToCurrentCapacity and then
// OnCapacityIncreased or OnCapacityDecreased with the same signed amount,
// which the yard passes on unchanged to its gates. Its full warning and
// full effect show while the stone is within less than 1 of its capacity,
// and its remove-rubble button from 85 % fill; they are checked at start and
// whenever the yard's stone, capacity or expansion changes.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/SpawnerBuilding.h"

class Stoneyard : public SpawnerBuilding {
 public:
  static constexpr const char* kFullCountKey = "stoneYardFullCount";
  // The fill from which the remove-rubble button shows.
  static constexpr double kRemoveRubbleRatio = 0.85;

  eng::Ref<eng::SceneObject> _warningObject, _removeRubbleObject, _fullParticle;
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

  // The full warning and effect, and the remove-rubble button.
  void _CheckWarnings();

 private:
  void _OnCapacityStateChanged(UpgradeableBuilding* building);

  std::vector<std::pair<eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>*, eng::Subscription>> refresh_;
};
