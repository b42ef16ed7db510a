#pragma once
// The village head-up display's two trade buttons: the stone button opens the
// trade post, the food button the food post, each shown only once its
// building is Unlocked (checked when the display is shown and at every
// unlock). A press runs the steps of a tap on the Unlocked building without
// the village tutorial's condition.
#include "core/neighbours/BuildingType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class UpgradeableBuilding;

class TradeButtonsHandler : public eng::Component {
 public:
  eng::Ref<eng::Button> _stoneTradeButton, _foodTradeButton;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateAllButtonStates();
  void OnBuildingUnlocked(UpgradeableBuilding* building);
  void OnStoneTradeButtonClicked() { OpenTradeUI(BuildingType::TradePost); }
  void OnFoodTradeButtonClicked() { OpenTradeUI(BuildingType::FoodPost); }
  void OpenTradeUI(BuildingType buildingType);
};
