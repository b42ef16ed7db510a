#pragma once
// The host of the village buildings' upgrade panels: one BuildingCanvas per
// building kind. Opening a building's panel hides every other panel, shows
// the kind's own and grows it open with the tab opener (the trade post and
// the food post open at once and refresh their order's current state; the
// Royalhouse switches to the administrative view), then raises OnActivated
// with the panel.
#include <map>

#include "core/data/BuildingUpgradeType.h"
#include "core/neighbours/BuildingType.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/panels/BuildingCanvas.h"

class BaseUpgradeButton;
class House;
class UpgradeableBuilding;

class BuildingTabHandler : public eng::Component {
 public:
  static inline eng::ProcessStatic<eng::Event<BuildingCanvas*>> OnActivated{};

  eng::Ref<UITabOpenerEffect> _uITabOpenerEffect;
  eng::Ref<eng::TextLabel> _houseNameText;
  eng::Ref<BuildingCanvas> _carriagePanel, _stoneCuttingPanel, _stoneyardPanel, _housePanel, _cookhousePanel,
      _watermillPanel, _farmPanel, _tradePostPanel, _foodPostPanel, _townHallPanel, _barracksPanel,
      _royalhousePanel, _sawmillPanel, _blackSmithPanel, _royalGardenPanel, _tavernPanel;
  eng::Ref<OrderHandler> _orderStoneHandler, _orderFoodHandler;

  // The kind-to-panel map from the sixteen panel fields.
  void OnCreate() override;

  void OpenTab(UpgradeableBuilding& selectedBuilding);
  // The first button of the kind's class on the open panel; null when no
  // panel is open or for another kind.
  BaseUpgradeButton* GetActiveUpgradeData(BuildingUpgradeType selectedType) const;
  BuildingCanvas* GetActiveBuildingCanvas() const { return _activeBuildingCanvas.Get(); }
  UpgradeableBuilding* SelectedBuilding() const { return _selectedBuilding.Get(); }
  void SetHouseName(House* selectedHouse);

 private:
  void FillPanelMap();
  void ActivateSelectedBuildingPanel(BuildingType type);
  void HandlePanelActivationEffects(UpgradeableBuilding& building);
  void OpenWithEffect(BuildingCanvas& panel);

  eng::Ref<UpgradeableBuilding> _selectedBuilding;
  eng::Ref<BuildingCanvas> _activeBuildingCanvas;
  std::map<BuildingType, eng::Ref<BuildingCanvas>> _buildingPanelMap;
};
