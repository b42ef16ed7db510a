#pragma once
// The tap handler of a building in the Build state: a tap opens the build
// panel; the build button does the same, for a farm or a house only while
// the building is clickable. The stone text shows the row's cut-stone price.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "village/buildings/BuildingInputHandler.h"

class BuildStateHandler : public BuildingInputHandler {
 public:
  eng::Ref<UpgradeableBuilding> Building;
  eng::Ref<eng::Button> BuildButton;
  eng::Ref<eng::TextLabel> BuildStoneText;

  void OnStart() override;
  void OnDestroy() override;
  void OnClicked() override;
  void OnBuildButtonPressed();
};
