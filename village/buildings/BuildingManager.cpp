/*
 * Runs the building panels, the camera close-ups that go with them and the upgrade arithmetic.
 * Only levels are saved; prices and values are worked out again from the content rows and the
 * level at each call. Opening a panel records the selected building first, and CloseTabHandler
 * later reads that selection to decide how the camera lets go. While enabled, the manager also
 * listens to the watermill's blocker event, and opening the build panel can complete a tutorial
 * step.
 */
#include "village/buildings/BuildingManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/data/DataManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "presentation/popup/PopUpManager.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/House.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/buildings/Watermill.h"
#include "village/panels/BuildBuildingHandler.h"
#include "village/panels/BuildingTabHandler.h"
#include "village/panels/FastFinishBuilding.h"

namespace {

// The multiplier of step i: the first up to start2, the second up to start3,
// the third up to start4, the fourth beyond.
float StepMultiplier(int i, int start2, int start3, int start4, float m1, float m2, float m3, float m4) {
  // The limits are inclusive and steps count from 0, so start2 = 5 gives the first multiplier to
  // six steps, 0 to 5.
  if (i <= start2) return m1;
  if (i <= start3) return m2;
  if (i <= start4) return m3;
  return m4;
}

}  // namespace

std::string_view BuildingUpgradeTypeName(BuildingUpgradeType type) {
  // GetPrice uses these names as part of the save key, so renaming one would cut players off from
  // the levels saved under it.
  switch (type) {
    case BuildingUpgradeType::Earning:
      return "Earning";
    case BuildingUpgradeType::Speed:
      return "Speed";
    case BuildingUpgradeType::Hire:
      return "Hire";
    case BuildingUpgradeType::Capacity:
      return "Capacity";
    case BuildingUpgradeType::Expand:
      return "Expand";
  }
  return "Unknown";
}

std::string BuildingManager::GetBuildingDataKey(const BaseBuilding& building, std::string_view key,
                                                int index) {
  // For the cookhouse without a layer (index -1) and the key "Earning" this gives
  // "Cookhouse_Cookhouse_Earning". A layer index adds the layer's name to the Id, so each named
  // layer keeps its own level.
  return fmt::format("{}_{}_{}", BuildingTypeName(building.buildingType), building.GetID(index), key);
}

int BuildingManager::GetCurrentLevel(const BaseBuilding& building, std::string_view key, int index,
                                     int defaultLevel) {
  GameData* game = BaseBuilding::Game();
  // The default serves both a key that was never saved and the time before a game is loaded.
  return game ? game->GetInt(GetBuildingDataKey(building, key, index), defaultLevel) : defaultLevel;
}

void BuildingManager::SetCurrentLevel(const BaseBuilding& building, std::string_view key, int level,
                                      int index) {
  if (GameData* game = BaseBuilding::Game()) game->SetInt(GetBuildingDataKey(building, key, index), level);
}

double BuildingManager::GetPrice(const BaseBuilding& building, BuildingUpgradeType type, int index) const {
  const DataManager* data = DataManager::RegisteredInstance();
  const auto row = data ? data->GetUpgradeData(type, building.GetID(index)) : nullptr;
  if (!row) return 0;
  // The level is read under the upgrade type's name, so whoever raises it must save it under that
  // same name. A missing row has already given a price of 0 above.
  return CalculatePrice(*row, GetCurrentLevel(building, BuildingUpgradeTypeName(type), index, 0));
}

bool BuildingManager::IsHandCartEarningSubStep() {
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  const ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  if (!tutorial || !steps) return false;
  const ITutorialSubstep* earning = steps->HandCartEarningSubStep();
  // The null test matters: without it, a missing earning step would equal a missing current step,
  // and every price would drop to 0.
  return earning && tutorial->GetCurrentSubStep() == earning;
}

double BuildingManager::CalculatePrice(const ContainerUpgradeData& row, int level) const {
  // With freeCount = 2, the purchases at levels 0 and 1 cost nothing.
  if (level < row.freeCount) return 0;
  // During this tutorial step the price is 0 for whatever row is asked about, not just the hand
  // cart's.
  if (IsHandCartEarningSubStep()) return 0;
  const float base = static_cast<float>(row.basePrice);
  // Prices compound in float while the values below compound in double; changing the type here
  // could shift prices slightly at high levels.
  float p = base;
  // Level 0 costs the base price. With base 100, pricestart2 = 2, multipliers 1.5 and 1.2 and
  // level 4, steps 0 to 2 give 337.5 and step 3 brings it to about 405, provided pricestart3 is at
  // least 3. A maxPrice of 400 would then cap it at 400.
  for (int i = 0; i < level; ++i)
    p *= StepMultiplier(i, row.pricestart2, row.pricestart3, row.pricestart4, row.pricemulti1,
                        row.pricemulti2, row.pricemulti3, row.pricemulti4);
  // Multipliers below 1 cannot push the price under its base.
  if (p < base) return base;
  return std::min(p, static_cast<float>(row.maxPrice));
}

double BuildingManager::CalculateValue(const ContainerUpgradeData& row, int level) {
  if (row.equalDistanceValue != 0) {
    // maxLvl is the divisor of the even step below, so zero or less is reported and answered with
    // the base value.
    if (row.maxLvl <= 0) {
      eng::Log::Error(
          fmt::format("content: the equal-distance row \"{}\" has maxLvl {}; its base value is used", row.Id,
                      row.maxLvl));
      return row.baseValue;
    }
    // Equal steps from base to maximum: base 10, maximum 110 and maxLvl 20 make 5 per level, so
    // level 3 gives 25.
    return row.baseValue + (row.maxValue - row.baseValue) / row.maxLvl * level;
  }
  // The other rows compound like prices, one multiplier per level gained, and the result is then
  // held between baseValue and maxValue.
  double v = row.baseValue;
  for (int i = 0; i < level; ++i)
    v *= static_cast<double>(StepMultiplier(i, row.valuestart2, row.valuestart3, row.valuestart4,
                                            row.valuemulti1, row.valuemulti2, row.valuemulti3,
                                            row.valuemulti4));
  if (v < row.baseValue) return row.baseValue;
  if (v > row.maxValue) return row.maxValue;
  return v;
}

double BuildingManager::CalculateValue(const ContainerExpandData& row, int level) {
  // Expansion grows by a fixed amount: base 2 with increment 0.5 gives 3.5 at level 3, or 3 if
  // that is the maximum.
  const float e = row.baseValue + row.increment * static_cast<float>(level);
  if (e < row.baseValue) return row.baseValue;
  if (e > row.maxValue) return row.maxValue;
  return e;
}

double BuildingManager::GetBuildingValue(const BaseBuilding& building, const ContainerUpgradeData& row,
                                         int index, std::string_view key) {
  return CalculateValue(row, GetCurrentLevel(building, key, index, 0));
}

double BuildingManager::GetBuildingValue(const BaseBuilding& building, const ContainerExpandData& row,
                                         int index, std::string_view key) {
  return CalculateValue(row, GetCurrentLevel(building, key, index, 0));
}

int BuildingManager::GetVehicleCapacity(const BaseBuilding& building) const {
  const DataManager* data = DataManager::RegisteredInstance();
  const auto row =
      data ? data->GetUpgradeData(BuildingUpgradeType::Capacity, building.GetID(SelectedIndex)) : nullptr;
  // This is the base value of the selected layer's capacity row; the saved level plays no part.
  return row ? eng::CompatMath::ToInt(row->baseValue) : 0;
}

void BuildingManager::OnCreate() {
  Singleton<BuildingManager>::OnCreate();
  if (IsDuplicate()) return;
  IBuildingManager::Register(*this, *this);
}

void BuildingManager::OnStart() {
  // A rig assigned in the scene is kept, and the search runs only when there is none. The leading
  // :: names the class, because the member of the same name hides it.
  if (!CameraParentController) CameraParentController = eng::FindObjectOfType<::CameraParentController>();
}

void BuildingManager::OnDestroy() {
  IBuildingManager::Unregister(this);
  Singleton<BuildingManager>::OnDestroy();
}

void BuildingManager::OnEnable() {
  // A duplicate does not subscribe, so the surviving manager alone reacts to the event.
  if (IsDuplicate()) return;
  Watermill::OnWaterBlockerChange->Add<&BuildingManager::OnWaterBlockerChange>(this);
}

void BuildingManager::OnDisable() {
  Watermill::OnWaterBlockerChange->Remove<&BuildingManager::OnWaterBlockerChange>(this);
}

void BuildingManager::OnWaterBlockerChange(bool isBlocked) {
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (!finder) return;
  // Blockers are first taken off all unlocked houses and only then put on the last unlocked one in
  // list order. If houses one to three are unlocked, only the third gets it, and a newly unlocked
  // later house takes over at the next event.
  House* last = nullptr;
  for (const eng::Ref<UpgradeableBuilding>& b : finder->HouseList) {
    auto* house = dynamic_cast<House*>(b.Get());
    if (!house || !house->IsUnlocked()) continue;
    house->SetBlocker(false);
    last = house;
  }
  if (isBlocked && last) last->SetBlocker(true);
}

void BuildingManager::ActivateTabHandler(IVillageBuilding& building) {
  const ::CameraParentController* rig = CameraParentController.Get();
  // Requests are ignored while the camera already focuses on something or a popup is open. The
  // panel's arrows call OpenBuildingTab directly and so get past this check, which they need while
  // a building is in focus.
  if (rig && rig->FocusObject) return;
  if (const PopUpManager* popups = PopUpManager::RegisteredInstance(); popups && popups->IsPopUpActive())
    return;
  if (auto* upgradeable = dynamic_cast<UpgradeableBuilding*>(&building)) OpenBuildingTab(*upgradeable, true);
}

void BuildingManager::OpenBuildingTab(UpgradeableBuilding& building, bool saveCameraZoom) {
  // The selection is set before the panel opens, so code run by OpenTab already sees the new
  // building in Selected().
  Select(&building, BuildingPanel::Upgrade);
  // A Royalhouse is still selected and focused, but this tab is not opened for it.
  if (building.Type() != BuildingType::Royalhouse) {
    if (::BuildingTabHandler* host = BuildingTabHandler.Get()) {
      // The tab receives its building before its object is activated, the reverse of
      // ActivateCanvasForHandler.
      host->OpenTab(building);
      host->Owner().SetActive(true);
    }
  }
  FocusBuilding(building, 0.3f, saveCameraZoom);
}

void BuildingManager::FocusBuilding(IVillageBuilding& building, float seconds, bool saveZoom) {
  ::CameraParentController* rig = CameraParentController.Get();
  auto* upgradeable = dynamic_cast<UpgradeableBuilding*>(&building);
  if (!rig || !upgradeable) return;
  std::optional<float> zoom = GetZoomIndex(building.Type());
  // A kind without an entry in InspectData is still focused: its offset is zero, and the zoom
  // stays at the current value, or 0.5 without a follow camera.
  if (!zoom) {
    eng::Log::Error(
        fmt::format("content: no close-up entry for the building kind {}; it is focused "
                    "without an offset at the current zoom",
                    BuildingTypeName(building.Type())));
    const CameraFollow* follow = rig->_cameraFollow.Get();
    zoom = follow ? follow->ZoomOutCurrentValue() : 0.5f;
  }
  rig->FocusOnBuilding(&upgradeable->GetTransform(), GetFocusAddition(building.Type()), *zoom, seconds,
                       saveZoom, eng::Ease::InOutSine);
}

template <class Panel>
void BuildingManager::ActivateCanvasForHandler(Panel* panel, UpgradeableBuilding& building,
                                               BuildingPanel kind) {
  // Without a panel nothing changes, not even the selection.
  if (!panel) return;
  Select(&building, kind);
  // The object is activated before Init, so Init runs on a panel that is already active.
  panel->Owner().SetActive(true);
  ActivateLockClick(building);
  panel->Init(&building);
}

void BuildingManager::ActivateBuildCanvas(UpgradeableBuilding& building) {
  ActivateCanvasForHandler(BuildBuildingHandler.Get(), building, BuildingPanel::Build);
  // The call above did nothing without a panel, so the tutorial step must not be completed either.
  if (!BuildBuildingHandler) return;
  ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  if (!steps || !tutorial) return;
  const ITutorialSubstep* current = tutorial->GetCurrentSubStep();
  if (!current) return;
  // Only the kind is compared, so opening the panel of any house completes the house step. The
  // null check on the current step above keeps an unset step from matching.
  if ((building.Type() == BuildingType::Farm && current == steps->BuildFarmSubStep()) ||
      (building.Type() == BuildingType::House && current == steps->BuildHouseSubStep()))
    steps->CompleteSubState(current);
}

void BuildingManager::ActivateFastFinishCanvas(UpgradeableBuilding& building) {
  ActivateCanvasForHandler(FastFinishBuilding.Get(), building, BuildingPanel::FastFinish);
}

void BuildingManager::ActivateLockClick(UpgradeableBuilding& building) {
  // This moves the camera by the kind's offset but passes no zoom, unlike FocusBuilding.
  if (::CameraParentController* rig = CameraParentController.Get())
    rig->MoveOnObject(building.GetTransform(), GetFocusAddition(building.Type()));
}

void BuildingManager::CloseTabHandler() {
  if (IQuillonEventManager* events = IQuillonEventManager::Current()) events->SendTycoonUpgradeEvent();
  const UpgradeableBuilding* building = selected_.Get();
  // The two posts release the camera at once, whatever the tutorial's state; all other buildings,
  // and an empty selection, go through the delayed release.
  if (building &&
      (building->Type() == BuildingType::TradePost || building->Type() == BuildingType::FoodPost)) {
    if (::CameraParentController* rig = CameraParentController.Get()) rig->ReleaseBuildingFocus();
    return;
  }
  StartRoutine(ReleaseFocusAfter(*UITabOpenerEffect::OpenSpeed));
}

eng::Routine BuildingManager::ReleaseFocusAfter(float seconds) {
  co_await eng::WaitRealSeconds(seconds);
  const GameData* game = BaseBuilding::Game();
  // Tested after the wait, so tutorial steps finished in the meantime count. Until they are
  // completed, the camera stays on the building.
  if (!game || !game->Tutorial || !game->Tutorial->TycoonStepsCompleted) co_return;
  if (::CameraParentController* rig = CameraParentController.Get()) rig->ReleaseBuildingFocus();
}

void BuildingManager::ActivateHouseBuild() {
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (finder && !finder->HouseList.empty() && finder->HouseList.front())
    ActivateBuildCanvas(*finder->HouseList.front());
}

void BuildingManager::ActivateFarmBuild() {
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (UpgradeableBuilding* farm = finder ? finder->GetRecord(BuildingType::Farm).Building.Get() : nullptr)
    ActivateBuildCanvas(*farm);
}

void BuildingManager::ActivateTownHallUpgrade() {
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  // This goes through ActivateTabHandler, so an open popup or an existing focus blocks it like any
  // other request.
  if (UpgradeableBuilding* hall = finder ? finder->GetRecord(BuildingType::TownHall).Building.Get() : nullptr)
    ActivateTabHandler(*hall);
}

void BuildingManager::UnlockBuildings() {
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (!finder) return;
  // Buildings() returns its own list, so unlocking cannot disturb the loop. Each building goes
  // straight to Unlocked, past rubble, price and countdown.
  for (UpgradeableBuilding* b : finder->Buildings())
    if (!b->IsUnlocked() && b->Type() != BuildingType::Royalhouse) b->UnlockBuilding();
}

std::optional<TargetType> BuildingManager::TargetTypeOf(BuildingType type) {
  switch (type) {
    case BuildingType::Carriage:
      return TargetType::Carriage;
    case BuildingType::House:
      // The kind does not tell which house is meant, so every house maps to the first one.
      return TargetType::House_1;
    case BuildingType::Farm:
      return TargetType::Farm;
    case BuildingType::Cookhouse:
      return TargetType::Cookhouse;
    case BuildingType::Watermill:
      return TargetType::Watermill;
    case BuildingType::Stoneyard:
      return TargetType::Stoneyard;
    case BuildingType::StoneCutting:
      return TargetType::StoneCutting;
    case BuildingType::TradePost:
      return TargetType::TradePost;
    case BuildingType::FoodPost:
      return TargetType::FoodPost;
    case BuildingType::TownHall:
      return TargetType::TownHall;
    case BuildingType::Barracks:
      return TargetType::Barracks;
    case BuildingType::Sawmill:
      return TargetType::Sawmill;
    case BuildingType::Blacksmith:
      return TargetType::Blacksmith;
    case BuildingType::RoyalGarden:
      return TargetType::RoyalGarden;
    case BuildingType::Tavern:
      return TargetType::Tavern;
    // Kinds without a mission target, such as Royalhouse, end here without a log entry.
    default:
      break;
  }
  return std::nullopt;
}

std::optional<TargetType> BuildingManager::GetTargetTypeFromBuildingType(BuildingType type) {
  // The same mapping as TargetTypeOf, but a failure is logged; a kind without a name appears there
  // as its number.
  if (const auto target = TargetTypeOf(type)) return target;
  const std::string_view name = BuildingTypeName(type);
  eng::Log::Error(
      fmt::format("Building Type not found for mapping: {}",
                  name == "Unknown" ? std::to_string(static_cast<int>(type)) : std::string(name)));
  return std::nullopt;
}

UpgradeableBuilding* BuildingManager::Selected() const {
  return selected_.Get();
}

IVillageBuilding* BuildingManager::SelectedBuilding() const {
  return selected_.Get();
}

eng::Vec3 BuildingManager::GetFocusAddition(BuildingType type) const {
  for (const BuildingInspectData& d : InspectData)
    if (d.Type == type) return d.FocusVector;
  return {};
}

std::optional<float> BuildingManager::GetZoomIndex(BuildingType type) const {
  for (const BuildingInspectData& d : InspectData)
    if (d.Type == type) return d.ZoomIndex;
  // An empty result lets FocusBuilding tell a missing entry from a real zoom of 0.
  return std::nullopt;
}

void BuildingManager::Select(UpgradeableBuilding* building, BuildingPanel panel) {
  selected_ = building;
  openedPanel_ = panel;
}
