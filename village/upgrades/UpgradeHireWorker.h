#pragma once
// The hire button of a building panel: each purchase creates one mover for
// the building and the selected layer and checks the missions; during the
// carriage's or the town hall's hire sub-step a hire level of
// LevelToCompleteTutorial or more completes it. The panel's other buttons
// (off while a layer has no mover) update their interactivity at once. It writes "L/K" into its
// level text and shows the layer's carrying capacity.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "village/upgrades/BaseUpgradeButton.h"

class UpgradeHireWorker : public BaseUpgradeButton {
 public:
  eng::Ref<eng::TextLabel> _capacityText;
  eng::Ref<eng::Image> _iconImage, _iconShadowImage;
  int LevelToCompleteTutorial = 3;

  UpgradeHireWorker() { _upgradeType = BuildingUpgradeType::Hire; }
  void OnLayerChange(int index) override;
  void SetLevelTexts(int level, int cap) override;
  void UpgradeEffect() override;
  void SetWorkerIcon(const eng::AssetRef<eng::Sprite>& sprite);
  void RefreshCapacityText();
};
