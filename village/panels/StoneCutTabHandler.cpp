/*
 * Switches the panel between a car tab and a building tab. SavedIndex remembers the tab as 1 or 0,
 * while CarTabIndex and BuildingTabIndex are the layer indices given to the manager and the
 * buttons, so the two kinds of number must not be mixed. Enabling reopens the remembered tab and
 * starts listening for upgrades; disabling ends the listening.
 */
#include "village/panels/StoneCutTabHandler.h"

#include "core/neighbours/IMissionManager.h"
#include "village/buildings/BuildingManager.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeHireWorker.h"
#include "village/upgrades/UpgradeSpeedUp.h"

void StoneCutTabHandler::OnEnable() {
  OpenTabWithSavedIndex();
  BaseUpgradeButton::OnUpgrade->Add<&StoneCutTabHandler::OnUpgrade>(this);
}

void StoneCutTabHandler::OnDisable() {
  BaseUpgradeButton::OnUpgrade->Remove<&StoneCutTabHandler::OnUpgrade>(this);
}

void StoneCutTabHandler::OpenTabWithSavedIndex() {
  // Any value other than 1 opens the building tab.
  if (SavedIndex == 1)
    ActivateTab(CarTabIndex, true);
  else
    ActivateTab(BuildingTabIndex, false);
}

void StoneCutTabHandler::ActivateTab(int buttonIndex, bool isCarTab) {
  if (BuildingManager* manager = BuildingManager::RegisteredInstance()) manager->SelectedIndex = buttonIndex;
  SetButtonIndexes(buttonIndex);
  if (eng::SceneObject* tab = _carTab.Get()) tab->SetActive(isCarTab);
  if (eng::SceneObject* tab = _buildingTab.Get()) tab->SetActive(!isCarTab);
  // After the buttons' refresh, which shows the building kind's icon.
  if (UpgradeSpeedUp* speed = _carSpeedUpgrade.Get())
    if (IMissionManager* missions = IMissionManager::Current())
      speed->SetIcon(missions->GetMissionIcon(TargetType::StoneCutting, "HandCart"));
  SavedIndex = isCarTab ? 1 : 0;
}

void StoneCutTabHandler::SetButtonIndexes(int index) {
  // The buttons of both tabs get the index, including those on the tab being hidden.
  for (BaseUpgradeButton* button :
       std::initializer_list<BaseUpgradeButton*>{_carSpeedUpgrade.Get(), _buildingSpeedUpgrade.Get(),
                                                 _carHireUpgrade.Get(), _buildingEarnUpgrade.Get()})
    if (button) button->OnLayerChange(index);
}

void StoneCutTabHandler::OnUpgrade(UpgradeableBuilding* /*building*/, BuildingUpgradeType type,
                                   int /*currentLevel*/) {
  const UpgradeHireWorker* hire = _carHireUpgrade.Get();
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  // OnUpgrade is raised for other upgrade types as well; only the car hire button's own type goes
  // further.
  if (!hire || !manager || type != hire->UpgradeType()) return;
  // The car tab is the open one.
  if (SavedIndex != 1 || manager->SelectedIndex != CarTabIndex || !hire->IsMaxLevel()) return;
  // At the maximum level no car is left to hire, so the rewarded hire is taken away too.
  if (eng::SceneObject* rewarded = _carHireUpgradeRewarded.Get()) rewarded->SetActive(false);
}
