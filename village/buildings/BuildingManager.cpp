#include "village/buildings/BuildingManager.h"

#include "engine/scene/SceneFunctions.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingManager::OnCreate() {
  Singleton<BuildingManager>::OnCreate();
  if (IsDuplicate()) return;
  IBuildingManager::Register(*this, *this);
}

void BuildingManager::OnStart() {
  if (!CameraParentController) CameraParentController = eng::FindObjectOfType<::CameraParentController>();
}

void BuildingManager::OnDestroy() {
  IBuildingManager::Unregister(this);
  Singleton<BuildingManager>::OnDestroy();
}

void BuildingManager::ActivateTabHandler(IVillageBuilding& building) {
  Select(dynamic_cast<UpgradeableBuilding*>(&building), BuildingPanel::Upgrade);
}

void BuildingManager::ActivateBuildCanvas(UpgradeableBuilding& building) {
  Select(&building, BuildingPanel::Build);
}

void BuildingManager::ActivateFastFinishCanvas(UpgradeableBuilding& building) {
  Select(&building, BuildingPanel::FastFinish);
}

void BuildingManager::ActivateLockClick(UpgradeableBuilding& building) {
  if (::CameraParentController* rig = CameraParentController.Get())
    rig->MoveOnObject(building.GetTransform(), GetFocusAddition(building.Type()));
}

IVillageBuilding* BuildingManager::SelectedBuilding() const {
  return selected_.Get();
}

eng::Vec3 BuildingManager::GetFocusAddition(BuildingType type) const {
  for (const BuildingInspectData& d : InspectData)
    if (d.Type == type) return d.FocusVector;
  return {};
}

void BuildingManager::Select(UpgradeableBuilding* building, BuildingPanel panel) {
  selected_ = building;
  openedPanel_ = panel;
}
