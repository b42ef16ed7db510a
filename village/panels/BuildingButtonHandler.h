#pragma once
// The village head-up display's shortcut buttons to the buildings' panels.
// The Carriage, Stoneyard and House buttons are shown exactly when their
// building is Unlocked and the village tutorial's steps are completed (the
// Carriage's already from sub-step 2 of step 2); they are re-checked at every
// unlock and every finished tutorial step or sub-step.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class UpgradeableBuilding;

class BuildingButtonHandler : public eng::Component {
 public:
  eng::Ref<eng::Button> _carriageButton, _stoneyardButton, _houseButton, _stoneCuttingButton, _townHallButton,
      _waterMillButton, _farmButton, _cookhouseButton;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void CheckAllBuildingActivations();
  void CheckAllBuildingActivations(int /*step*/, int /*subStep*/) { CheckAllBuildingActivations(); }
  void SetButtonActivationState(UpgradeableBuilding* building);
  eng::Button* GetButtonForBuilding(const UpgradeableBuilding& building) const;
  // The steps of a tap on the Unlocked building of that kind, without the
  // tutorial condition.
  void OnButtonClicked(int buildingTypeIndex);
  void OnButtonClickedDelay(int buildingTypeIndex) { OnButtonClicked(buildingTypeIndex); }
};
