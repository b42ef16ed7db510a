#pragma once
// The row of layer buttons in a panel whose upgrades act on several kinds of
// mover (the carriage depot's carts, the town hall's workers). Choosing a
// layer hands it to the panel's hire, earning and speed buttons, covers a
// layer that is not yet available with the lock overlay, names the layer in
// the title, moves the selection marker onto the layer's button (the layer
// buttons follow two other children of this object) and shows that layer's
// rewarded hire button while it may be offered. The panel reopens on the
// layer chosen last. The capacity labels show each layer's base capacity.
#include <vector>

#include "core/data/BuildingUpgradeType.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

class PrestigeLockHandler;
class UpgradeableBuilding;
class UpgradeEarningUp;
class UpgradeHireWorker;
class UpgradeSpeedUp;

class LayeredSelection : public eng::Component {
 public:
  // One per layer: its cargo capacity, its mover's icon, the object of its rewarded hire button.
  std::vector<eng::Ref<eng::TextLabel>> _tonTextList;
  std::vector<eng::AssetRef<eng::Sprite>> vehicleIcons;
  std::vector<eng::Ref<eng::SceneObject>> RewardedObjects;
  eng::Ref<eng::TextLabel> _titleText;
  eng::Ref<eng::Transform> SelectionTransform;
  eng::Ref<::PrestigeLockHandler> PrestigeLockHandler;
  eng::Ref<UpgradeHireWorker> UpgradeWorker;
  eng::Ref<UpgradeEarningUp> UpgradeEarning;
  eng::Ref<UpgradeSpeedUp> UpgradeSpeed;
  // The selected layer, kept while the scene lives.
  int SavedIndex = 0;

  const std::vector<eng::AssetRef<eng::Sprite>>& VehicleIcons() const { return vehicleIcons; }

  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

  // A layer button's tap; a negative index changes nothing.
  void OnButtonClick(int childIndex);
  // A hire of the selected layer may have filled it.
  void OnUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type, int currentLevel);
  // "<capacity> TON" on each label, for the building selected now.
  void SetTonText();
  void UpdateTitleText();
  void UpdateSelectionIndicatorPosition();
  void UpdateRewardedObjectVisibility();

  // The building whose panel is open (the building manager's selection).
  static UpgradeableBuilding* Selected();
};
