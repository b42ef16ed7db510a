#pragma once
// The expansion upgrade button of a building panel: a flat price per level
// from the Expand row, a value line of the tons each level adds, and a gem
// button that stays on whatever the gems (a press without enough opens the
// shop). Each purchase raises OnExpandUp with the building and checks the
// missions.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "village/upgrades/BaseUpgradeButton.h"

class UpgradeableBuilding;

class UpgradeExpand : public BaseUpgradeButton {
 public:
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnExpandUp{};

  UpgradeExpand() { _upgradeType = BuildingUpgradeType::Expand; }
  void RefreshUI() override;
  void UpgradeEffect() override;
  double GetCost() const override;
  void SetIncrementAndBoostText(int level) override;
  void UpdateButtonInteractivity() override;
  // The saved Expand level (the row's baseLevel by default).
  int ExpandLevel() const;
};
