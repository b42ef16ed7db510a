#pragma once
// The village goods of the head-up display's village layout: food against
// the cookhouse's capacity, cut stone, broken stone, soldiers, and water
// supply against water demand. Its water refresh decides the village-wide
// water blocker: blocked while the houses need more water than the watermill
// supplies. The one instance sits inside the village layout, so it is created
// and subscribed when that layout is first shown; its subscriptions stay when
// the layout is hidden again.
//
// The village raises the building upgrade, unlock and house build-view
// events; its builder subscribes OnBuildingUpgraded and OnHouseUpgrade.
#include <cstdint>

#include "core/inventory/InventoryController.h"
#include "core/inventory/InventoryItemTypes.h"
#include "core/neighbours/IVillageBuilding.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "presentation/hud/TextAnimationHandler.h"

class ResourcePanelTycoonUI : public Singleton<ResourcePanelTycoonUI> {
 public:
  static constexpr float kWaterRefreshDelay = 0.1f;
  static constexpr eng::Color kBlockedColor{1, 0.2f, 0.2f, 1};
  static constexpr eng::Color kSuppliedColor{0.09f, 0.725f, 0.09f, 1};
  static constexpr eng::Color kFoodLowColor{1, 1, 1, 1};
  static constexpr eng::Color kFoodMidColor{1, 0.674f, 0.193f, 1};
  static constexpr eng::Color kFoodHighColor{1, 0.37f, 0.2f, 1};

  eng::Ref<eng::SceneObject> WaterPanelObject;
  eng::Ref<eng::TextLabel> FoodText;
  eng::Ref<eng::TextLabel> StoneCutText;
  eng::Ref<eng::TextLabel> StoneBrokeText;
  eng::Ref<eng::TextLabel> SoldierText;
  // The supply.
  eng::Ref<eng::TextLabel> WaterCurrentText;
  // Optional: the supply with its unit.
  eng::Ref<eng::TextLabel> WatermillText;
  // The demand.
  eng::Ref<eng::TextLabel> WaterLimitText;
  TextAnimationHandler _animationHandler;

  // Refreshes every good (water 0.1 s later) and shows the water panel exactly
  // when the watermill is unlocked.
  void OnEnable() override;
  // Subscribes to the inventory's changes.
  void OnStart() override;
  void OnDestroy() override;

  // Food, cut stone, broken stone and soldiers at once, water 0.1 s later.
  void RefreshAllResourceTexts();
  // The watermill's capacity; 0 without a watermill.
  double GetWaterCapacity() const;
  // Open the stone-cutting or the watermill panel (in the village view) when
  // no pop-up is open, the village tutorial is done and the building is unlocked.
  void OnStoneIconClicked();
  void OnWatermillIconClicked();
  // No pop-up is open, no uninterruptible flow runs and the village tutorial's steps are done.
  bool CanOpenPopup() const;

  // Cut stone, broken stone, food and soldiers refresh their counter; any other type is ignored.
  void OnInventoryChanged(InventoryItemTypes type, std::int32_t amount);
  // A cookhouse refreshes food; a watermill or a house refreshes water; a watermill also shows the water
  // panel.
  void OnBuildingUpgraded(IVillageBuilding* building);
  // A house's build view advanced: water.
  void OnHouseUpgrade();

  void OnFoodChanged();
  void OnStoneCutChanged();
  void OnStoneBrokeChanged();
  void OnSoldierChanged();
  // The water rule: supply below demand is blocked (equal is enough); the
  // blocker is handed to the watermill, the texts and colours follow and the
  // supply goes to the publisher's water parameter.
  void OnWaterChanged();

 private:
  void SetCount(const eng::Ref<eng::TextLabel>& label, InventoryItemTypes type);
  void ActivateBuildingTab(BuildingType type);

  eng::Ref<Wrenfall::InventoryPlugin::InventoryController> inventory_;
};
