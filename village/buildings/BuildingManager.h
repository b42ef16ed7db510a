#pragma once
// Which village building the player is dealing with, and the doors to its
// panels: the upgrade panel of an Unlocked building (through the panel host,
// BuildingTabHandler), the build panel in the Build state and the fast-finish
// panel during the countdown. Every opening selects the building and moves
// the camera rig onto it with its kind's offset and zoom (the close-up of
// the upgrade panel also zooms); closing the upgrade panel hands the camera
// back. An opening is ignored while the rig follows an object or a pop-up is
// up. A tap that leaves Locked moves the camera rig onto the building with
// its kind's focus offset. Registers as the village's IBuildingManager.
//
// It also holds the level arithmetic of the buildings' statistics: the
// saved level of a statistic of a building or layer lives under
// "<kind>_<GetID(index)>_<statistic>" ("StoneCutting_StoneCutting_Car_Hire"),
// and the rows of EarningUp, SpeedUp, Capacity, HireWorker and Expand turn a
// level into a price and a value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/ContainerExpandData.h"
#include "core/data/ContainerUpgradeData.h"
#include "core/neighbours/BuildingType.h"
#include "core/neighbours/IBuildingManager.h"
#include "core/neighbours/TargetType.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "presentation/camera/CameraParentController.h"

class BaseBuilding;
class UpgradeableBuilding;
class BuildingTabHandler;
class BuildBuildingHandler;
class FastFinishBuilding;
class LayeredSelection;
class StoneCutTabHandler;

// The name of an upgrade kind as the saved level keys spell it.
std::string_view BuildingUpgradeTypeName(BuildingUpgradeType type);

enum class BuildingPanel { None, Upgrade, Build, FastFinish };

// The camera's close-up of a building kind: the rig moves to the building's
// horizontal position plus the offset's x and z, at its own height plus the
// offset's y, and zooms to ZoomIndex.
struct BuildingInspectData {
  BuildingType Type = BuildingType::House;
  eng::Vec3 FocusVector;
  float ZoomIndex = 0.5f;
};

class BuildingManager : public Singleton<BuildingManager>, public IBuildingManager {
 public:
  eng::Ref<::CameraParentController> CameraParentController;
  // The panel host of the upgrade panels and the build and fast-finish panels.
  eng::Ref<::BuildingTabHandler> BuildingTabHandler;
  eng::Ref<::FastFinishBuilding> FastFinishBuilding;
  eng::Ref<::BuildBuildingHandler> BuildBuildingHandler;
  // The layer selections of the carriage depot's and the town hall's panels,
  // and the stone cutting's tabs.
  eng::Ref<LayeredSelection> CarriageSelection, TownHallSelection;
  eng::Ref<StoneCutTabHandler> StoneCutSelection;
  std::vector<BuildingInspectData> InspectData;
  // The layer selected in the open panel; -1 when none is.
  int SelectedIndex = -1;
  // The background of the open upgrade panel's Capacity button; null while
  // no panel shows one.
  eng::Ref<eng::Image> ActiveCapacityButtonBackground;

  void OnCreate() override;
  // Without a rig set in the scene, takes the scene's camera rig.
  void OnStart() override;
  void OnDestroy() override;
  // The water shortage is followed while the manager is enabled.
  void OnEnable() override;
  void OnDisable() override;

  // Opens the upgrade panel unless the rig follows an object or a pop-up is up.
  void ActivateTabHandler(IVillageBuilding& building) override;
  // Selects the building, lets the panel host open its panel (not for the
  // Royalhouse, which has none) and focuses the camera on it in 0.3 s.
  void OpenBuildingTab(UpgradeableBuilding& building, bool saveCameraZoom);
  void SwitchTabHandlers(UpgradeableBuilding& building) { OpenBuildingTab(building, false); }
  // The build and fast-finish panels; nothing without the panel. The build
  // panel of the farm or a house completes the tutorial's build sub-step.
  void ActivateBuildCanvas(UpgradeableBuilding& building);
  void ActivateFastFinishCanvas(UpgradeableBuilding& building);
  void ActivateLockClick(UpgradeableBuilding& building);
  // Called when the player taps beside the open upgrade panel: sends the
  // visit's upgrade record and releases the close-up (the trade and food
  // posts at once, the others once the panel has closed and only after the
  // village tutorial).
  void CloseTabHandler();
  void FocusBuilding(IVillageBuilding& building, float seconds, bool saveZoom) override;
  IVillageBuilding* SelectedBuilding() const override;
  UpgradeableBuilding* Selected() const;
  // Scene-bound buttons and tutorial actions: the build panel of the first
  // house and of the farm, the town hall's upgrade panel, every building
  // but the Royalhouse unlocked.
  void ActivateHouseBuild();
  void ActivateFarmBuild();
  void ActivateTownHallUpgrade();
  void UnlockBuildings();
  // The mission target of a building kind; none, with the error "Building
  // Type not found for mapping: <type>", for the Royalhouse and any value
  // outside the kinds.
  static std::optional<TargetType> GetTargetTypeFromBuildingType(BuildingType type);
  // The same without the error.
  static std::optional<TargetType> TargetTypeOf(BuildingType type);

  static std::string GetBuildingDataKey(const BaseBuilding& building, std::string_view key, int index);
  static int GetCurrentLevel(const BaseBuilding& building, std::string_view key, int index, int defaultLevel);
  static void SetCurrentLevel(const BaseBuilding& building, std::string_view key, int level, int index);
  // The price of the next level of that statistic of the building or layer;
  // 0 without a row.
  double GetPrice(const BaseBuilding& building, BuildingUpgradeType type, int index) const;
  // The price at level L, in 32-bit floats: 0 below freeCount and while the
  // village tutorial is at the hand cart's earning sub-step; else basePrice
  // times the multiplier of each step below L, at least basePrice and at most
  // maxPrice.
  double CalculatePrice(const ContainerUpgradeData& row, int level) const;
  // The value at level L: on the line from baseValue to maxValue over maxLvl
  // levels (equal-distance rows, unlimited), or baseValue times the value
  // multipliers, limited first from below by baseValue, then from above by
  // maxValue.
  static double CalculateValue(const ContainerUpgradeData& row, int level);
  // baseValue + increment x L in 32-bit floats, limited the same way.
  static double CalculateValue(const ContainerExpandData& row, int level);
  // The value at the level saved for the building (or layer) under that statistic.
  static double GetBuildingValue(const BaseBuilding& building, const ContainerUpgradeData& row, int index,
                                 std::string_view key);
  static double GetVehicleValue(const BaseBuilding& building, const ContainerUpgradeData& row, int index,
                                std::string_view key) {
    return GetBuildingValue(building, row, index, key);
  }
  static double GetBuildingValue(const BaseBuilding& building, const ContainerExpandData& row, int index,
                                 std::string_view key);
  // The Capacity row's baseValue of the selected layer, truncated; 0 without a row.
  int GetVehicleCapacity(const BaseBuilding& building) const;
  // The village tutorial's current sub-step is the hand cart's earning sub-step.
  static bool IsHandCartEarningSubStep();

  // The focus offset and zoom of the first close-up entry of that kind; no
  // offset and no zoom without an entry.
  eng::Vec3 GetFocusAddition(BuildingType type) const;
  std::optional<float> GetZoomIndex(BuildingType type) const;
  // The panel last asked for.
  BuildingPanel OpenedPanel() const { return openedPanel_; }

 private:
  // Every Unlocked house of the finder's list is unblocked; during a shortage
  // the last of them is blocked again, the only one that stops paying.
  void OnWaterBlockerChange(bool isBlocked);
  void Select(UpgradeableBuilding* building, BuildingPanel panel);
  template <class Panel>
  void ActivateCanvasForHandler(Panel* panel, UpgradeableBuilding& building, BuildingPanel kind);
  eng::Routine ReleaseFocusAfter(float seconds);

  eng::Ref<UpgradeableBuilding> selected_;
  BuildingPanel openedPanel_ = BuildingPanel::None;
};
