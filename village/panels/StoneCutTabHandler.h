#pragma once
// The stone cutting's panel in two tabs: the building tab with the
// workshop's own upgrades and the car tab with the stone cart's speed, its
// hire and the rewarded hire-cart button. The panel reopens on the tab used
// last. Each tab's buttons act on the index its tab button passes (the
// building itself, -1, for the building tab; the cart layer, 0, for the car
// tab). Buying the last car hire level on the car tab hides the rewarded
// hire-cart button.
#include "core/data/BuildingUpgradeType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class UpgradeableBuilding;
class UpgradeEarningUp;
class UpgradeHireWorker;
class UpgradeSpeedUp;

class StoneCutTabHandler : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _carTab, _buildingTab;
  eng::Ref<UpgradeSpeedUp> _carSpeedUpgrade, _buildingSpeedUpgrade;
  eng::Ref<UpgradeHireWorker> _carHireUpgrade;
  // The object of the rewarded hire-cart button.
  eng::Ref<eng::SceneObject> _carHireUpgradeRewarded;
  eng::Ref<UpgradeEarningUp> _buildingEarnUpgrade;
  // 0 the building tab, 1 the car tab.
  int SavedIndex = 0;
  // The indexes the two tab buttons pass.
  int BuildingTabIndex = -1;
  int CarTabIndex = 0;

  void OnEnable() override;
  void OnDisable() override;

  void OpenTabWithSavedIndex();
  void OnBuildingTab(int tabIndex) { ActivateTab(tabIndex, false); }
  void OnCarTab(int tabIndex) { ActivateTab(tabIndex, true); }
  void ActivateTab(int buttonIndex, bool isCarTab);
  // The four buttons act on that index and refresh (they are layered: they
  // do not refresh themselves when their tab shows).
  void SetButtonIndexes(int index);
  void OnUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type, int currentLevel);
};
