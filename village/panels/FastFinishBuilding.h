#pragma once
// The fast-finish panel of a building counting down: "Finish building
// <kind> now?" and the building's fastUnlock gems; paying unlocks the
// building at once and hides the panel, a payment that fails is logged and
// changes nothing. A building without a row cannot be finished from it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

class UpgradeableBuilding;

class FastFinishBuilding : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _descriptionText, _costText;
  eng::Ref<eng::Button> _upgradeButton;

  void OnStart() override;
  void OnDestroy() override;

  // Fills the panel; for none the error is logged and the panel hidden.
  void Init(UpgradeableBuilding* selectedBuilding);
  void UpdateButtonState();
  void OnFinishButtonClicked();

  UpgradeableBuilding* SelectedBuilding() const;
  int Cost() const { return _cost; }

 private:
  eng::Ref<UpgradeableBuilding> _selectedBuilding;
  int _cost = 0;
  bool _priced = false;
};
