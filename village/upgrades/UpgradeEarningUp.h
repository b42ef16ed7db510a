#pragma once
// The earning upgrade button of a building panel: each purchase raises
// OnEarningUp with the building and checks the missions; the third purchase
// made during the hand cart's earning sub-step of the village tutorial
// completes that sub-step.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "village/upgrades/BaseUpgradeButton.h"

class UpgradeableBuilding;

class UpgradeEarningUp : public BaseUpgradeButton {
 public:
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnEarningUp{};

  int _tutorialClickCounter = 0;
  int ClicksToCompleteTutorial = 3;

  UpgradeEarningUp() { _upgradeType = BuildingUpgradeType::Earning; }
  void UpgradeEffect() override;
};
