#pragma once
// Which village building the player is dealing with, and the doors to its
// panels: the upgrade panel of an Unlocked building, the build panel in the
// Build state and the fast-finish panel during the countdown. Until the
// panels exist, opening one selects the building and remembers which panel
// was asked for. A tap that leaves Locked moves the camera rig onto the
// building with its kind's focus offset. Registers as the village's
// IBuildingManager.
#include <vector>

#include "core/neighbours/IBuildingManager.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "presentation/camera/CameraParentController.h"
#include "village/buildings/BuildingInspectData.h"

class UpgradeableBuilding;

enum class BuildingPanel { None, Upgrade, Build, FastFinish };

class BuildingManager : public Singleton<BuildingManager>, public IBuildingManager {
 public:
  eng::Ref<::CameraParentController> CameraParentController;
  std::vector<BuildingInspectData> InspectData;
  // The background of the open upgrade panel's Capacity button; null while
  // no panel shows one.
  eng::Ref<eng::Image> ActiveCapacityButtonBackground;

  void OnCreate() override;
  // Without a rig set in the scene, takes the scene's camera rig.
  void OnStart() override;
  void OnDestroy() override;

  void ActivateTabHandler(IVillageBuilding& building) override;
  void ActivateBuildCanvas(UpgradeableBuilding& building);
  void ActivateFastFinishCanvas(UpgradeableBuilding& building);
  void ActivateLockClick(UpgradeableBuilding& building);
  IVillageBuilding* SelectedBuilding() const override;

  // The focus offset of the first close-up entry of that kind; none without an entry.
  eng::Vec3 GetFocusAddition(BuildingType type) const;
  // The panel last asked for.
  BuildingPanel OpenedPanel() const { return openedPanel_; }

 private:
  void Select(UpgradeableBuilding* building, BuildingPanel panel);

  eng::Ref<UpgradeableBuilding> selected_;
  BuildingPanel openedPanel_ = BuildingPanel::None;
};
