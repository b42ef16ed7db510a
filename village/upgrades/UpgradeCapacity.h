#pragma once
// The capacity upgrade button of a building panel: each purchase raises
// OnCapacityUp with the building and checks the missions. Its value line
// shows the capacity (for the watermill and the stone yard with the
// expansion added) and the unit word; while enabled it follows expansions.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "village/upgrades/BaseUpgradeButton.h"

class UpgradeableBuilding;

class UpgradeCapacity : public BaseUpgradeButton {
 public:
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnCapacityUp{};

  eng::Ref<eng::Image> _icon;
  // The unit word of the value line.
  std::string _capacityText = "Ton";

  UpgradeCapacity() { _upgradeType = BuildingUpgradeType::Capacity; }
  void OnEnable() override;
  void OnDisable() override;
  void UpgradeEffect() override;
  void SetIncrementAndBoostText(int level) override;
  void SetIcon(const eng::AssetRef<eng::Sprite>& sprite) override;

 private:
  void OnExpandUp(UpgradeableBuilding* building);
};
