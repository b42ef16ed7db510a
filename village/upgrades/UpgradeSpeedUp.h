#pragma once
// The speed upgrade button of a building panel: each purchase raises
// OnSpeedUp with the building and checks the missions; during the hand
// cart's speed sub-step a level above LevelToCompleteTutorial completes it.
// Its icon is the mission icon of the building's kind (the stone cutting's
// cart layer: the stone cart's), or the selected layer's mover.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "village/upgrades/BaseUpgradeButton.h"

class UpgradeableBuilding;

class UpgradeSpeedUp : public BaseUpgradeButton {
 public:
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnSpeedUp{};

  eng::Ref<eng::Image> _icon;
  int LevelToCompleteTutorial = 2;

  UpgradeSpeedUp() { _upgradeType = BuildingUpgradeType::Speed; }
  void UpgradeEffect() override;
  void SetIcon(const eng::AssetRef<eng::Sprite>& sprite) override;
  void SetWorkerIcon(const eng::AssetRef<eng::Sprite>& sprite);
};
