/*
 * Builds the selectable parts of the building panels: tab boxes, the row of vehicle layers with
 * its lock overlay, the stone cutter's two tabs, and the build and fast-finish panels. Upgrade
 * rows must already be in a panel when the layer row or the tabs are built, as both search it for
 * them. Rewarded hire buttons get no click here; they go into the caller's list of hire slots with
 * their placement and the worker upgrade.
 */
#include "village/scene/BuildPanelSelections.h"

#include <fmt/format.h>

#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "presentation/scene/InterfaceTexts.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/panels/BuildBuildingHandler.h"
#include "village/panels/FastFinishBuilding.h"
#include "village/panels/LayeredSelection.h"
#include "village/panels/PrestigeLockHandler.h"
#include "village/panels/StoneCutTabHandler.h"
#include "village/scene/ContentFieldReader.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeHireWorker.h"
#include "village/upgrades/UpgradeSpeedUp.h"

namespace {

using json = nlohmann::json;

constexpr const char* kSource = "BuildingPanels.json";
constexpr float kRowWidth = 1000;
constexpr float kLayerRowHeight = 150;
constexpr eng::Vec2 kRewardedSize{360, 90};

// Gives null without an engine or without that text, so panels can be built where no resources are
// loaded.
eng::AssetRef<TextSO> Text(const char* key) {
  if (!eng::Engine::HasCurrent()) return nullptr;
  eng::Resources& resources = eng::Engine::Current().Resources();
  const std::string path = std::string(InterfaceTexts::kResourcePrefix) + key;
  return resources.Has(path) ? resources.Load<TextSO>(path) : nullptr;
}

// The label follows the language with that key's text.
eng::TextLabel& Localized(eng::TextLabel& label, const char* key) {
  std::map<std::string, eng::AssetRef<TextSO>> texts;
  if (auto text = Text(key)) texts[key] = text;
  return InterfaceTexts::Localize(label, texts, key);
}

// Looks at inactive children too and dereferences the result unchecked, so the button must have a
// label.
eng::TextLabel& CaptionOf(eng::Button& button) {
  return *button.GetComponentInChildren<eng::TextLabel>(true);
}

eng::Button& RewardedHireButton(UiBuilder& ui, eng::SceneObject& parent, const std::string& name, float y) {
  eng::Button& button = ui.Button(parent, name, {0, y}, kRewardedSize, " ", nullptr, UiBuilder::kTop);
  Localized(CaptionOf(button), InterfaceTexts::kHireCartFree);
  return button;
}

// Searches inactive rows as well, since a tab or panel may be hidden at that time. Of several
// layered buttons the first found wins; with none the result is null.
template <class T>
T* FirstLayered(eng::SceneObject& panel) {
  for (T* button : panel.GetComponentsInChildren<T>(true))
    if (button->IsLayered) return button;
  return nullptr;
}

// The lock overlay over the panel's upgrade rows, from `top` down to `bottom`.
PrestigeLockHandler& BuildLock(UiBuilder& ui, eng::SceneObject& panel, const std::string& kind, float top,
                               float bottom) {
  // Both ends are negative offsets from the panel's top: -200 down to -640 gives a height of 440.
  const eng::Vec2 size{UiBuilder::RectOf(panel).SizeDelta().x, top - bottom};
  eng::SceneObject& holder = ui.Box(panel, kind + "LayerLock", {0, top}, size, UiBuilder::kTop);
  // The handler sits on the holder and not on the overlay, so that hiding the overlay does not
  // switch the handler off with it.
  auto& lock = holder.AddComponent<PrestigeLockHandler>();
  eng::SceneObject& overlay = ui.Box(holder, kind + "LayerLockOverlay", {0, 0}, size);
  // The shade remains a raycast target, unlike the vehicle picture, so that it catches the clicks
  // meant for the rows under it.
  ui.Image(overlay, "LockShade", nullptr, {0, 0}, size);
  lock._prestigeLockObject = &overlay;
  eng::Image& vehicle = ui.Image(overlay, "LockVehicle", nullptr, {0, 80}, {200, 200});
  vehicle.SetRaycastTarget(false);
  lock._prestigeVehicleImage = &vehicle;
  lock._prestigeLockText = &ui.Label(overlay, "LockText", "", {0, -70}, {900, 70}, 42);
  lock._prestigeLevelText = &ui.Label(overlay, "LockLevel", "", {0, -150}, {300, 80}, 56);
  lock._unlocksAtTextSO = Text(InterfaceTexts::kLayerUnlocksAt);
  lock._unlocksTextSO = Text(InterfaceTexts::kLayerUnlocks);
  overlay.SetActive(false);
  return lock;
}

}  // namespace

eng::SceneObject& BuildPanelTab(UiBuilder& ui, eng::SceneObject& panel, BuildingType type,
                                const std::string& tab, float panelHeight) {
  // A tab other than "car" counts as the building tab. The box starts 100 below the panel's top
  // and is 100 shorter: a panel of 660 gets a tab of 560.
  const std::string name = std::string(BuildingTypeName(type)) + (tab == "car" ? "CarTab" : "BuildingTab");
  return ui.Box(panel, name, {0, -100}, {1080, panelHeight - 100}, UiBuilder::kTop);
}

LayeredSelection& BuildLayerRow(UiBuilder& ui, eng::SceneObject& panel, BuildingType type,
                                eng::TextLabel& title, const json& row, const PanelRows& rows,
                                std::vector<HireCartSlot>& hireCarts) {
  const std::string kind(BuildingTypeName(type));
  const ContentFieldReader reader{kSource, "the layer has no icon or rewarded hire"};
  // Must outlive the reference below: missing layers, or a value that is no array, are read as
  // this empty list, and the row then has no layer buttons.
  const json none = json::array();
  const json* listed = reader.At(row, "layers", kind + ".layers");
  const json& layers = listed && listed->is_array() ? *listed : none;
  if (listed && !listed->is_array()) reader.Bad(kind + ".layers");

  // Below the upgrade rows (each hangs from its top), then the rewarded hire button.
  const float rowsEnd = rows.top + rows.pitch * static_cast<float>(rows.count);
  // With top 200, pitch 150 and three rows, the rows end at 650, the strip spans 660 to 810 and
  // the hire button hangs at 825.
  const float rewardedY = -(rowsEnd + 10 + kLayerRowHeight + 15);
  eng::SceneObject& strip =
      ui.Box(panel, kind + "LayerRow", {0, -(rowsEnd + 10)}, {kRowWidth, kLayerRowHeight}, UiBuilder::kTop);
  auto& selection = strip.AddComponent<LayeredSelection>();
  // The first two children; the layer buttons follow.
  ui.Image(strip, "LayerRowBack", nullptr, {0, 0}, {kRowWidth, kLayerRowHeight}).SetRaycastTarget(false);
  eng::Image& marker = ui.Image(strip, "LayerMarker", nullptr, {0, -60}, {120, 16});
  marker.SetRaycastTarget(false);
  selection.SelectionTransform = &marker.GetTransform();
  selection._titleText = &title;
  selection.UpgradeWorker = FirstLayered<UpgradeHireWorker>(panel);
  selection.UpgradeEarning = FirstLayered<UpgradeEarningUp>(panel);
  selection.UpgradeSpeed = FirstLayered<UpgradeSpeedUp>(panel);

  // An empty list would divide by zero. Four layers get 250 each.
  const float width = layers.empty() ? kRowWidth : kRowWidth / static_cast<float>(layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const json& layer = layers[i];
    const std::string path = fmt::format("{}.layers[{}]", kind, i);
    const int index = static_cast<int>(i);
    // The middle of slot i, measured from the strip's centre: four layers stand at -375, -125, 125
    // and 375, with buttons of 240 that leave gaps of 10.
    const float x = -kRowWidth / 2 + width * (static_cast<float>(i) + 0.5f);
    eng::Button& button = ui.Button(strip, fmt::format("{}Layer{}", kind, i), {x, 0}, {width - 10, 130}, " ");
    // The index is copied, since the loop's variables are gone by the time of the click.
    button.OnClick.AddPersistent([&selection, index] { selection.OnButtonClick(index); }, &selection);
    eng::TextLabel& ton = CaptionOf(button);
    UiBuilder::RectOf(ton.Owner()).SetAnchoredPosition({0, -40});
    // The ton labels, the icons and the rewarded objects are parallel lists: a pass adds one entry
    // to each, null or empty if need be, so that index i means layer i in all three.
    selection._tonTextList.emplace_back(&ton);
    std::string icon;
    reader.Text(layer, "icon", path + ".icon", icon);
    const auto sprite = icon.empty() ? nullptr : std::make_shared<eng::Sprite>(icon);
    selection.vehicleIcons.push_back(sprite);
    ui.Image(button.Owner(), "Icon", sprite, {0, 15}, {90, 90}).SetRaycastTarget(false);

    std::string placement;
    reader.Text(layer, "rewarded", path + ".rewarded", placement);
    // A layer without a rewarded hire still adds an empty entry to keep the indices aligned, but
    // gets no button and no hire slot.
    if (placement.empty()) {
      selection.RewardedObjects.emplace_back();
      continue;
    }
    eng::Button& rewarded =
        RewardedHireButton(ui, panel, fmt::format("{}HireRewarded{}", kind, i), rewardedY);
    // The rewarded buttons of the layers share one place in the panel, so they start hidden and
    // are meant to be shown one at a time.
    rewarded.Owner().SetActive(false);
    selection.RewardedObjects.emplace_back(&rewarded.Owner());
    hireCarts.push_back(HireCartSlot{&rewarded, selection.UpgradeWorker.Get(), placement});
  }
  // Covers the upgrade rows but ends 20 above the strip, which leaves the layer buttons free: for
  // rows from 200 to 650 it spans 200 to 640, and the strip starts at 660.
  PrestigeLockHandler& lock = BuildLock(ui, panel, kind, -rows.top, -(rowsEnd - 10));
  lock._selection = &selection;
  selection.PrestigeLockHandler = &lock;
  return selection;
}

// Either tab pointer may be null: its upgrades are then not looked up, and without the car tab
// there is no rewarded hire button. Both tab buttons are made in any case.
StoneCutTabHandler& BuildStoneCutTabs(UiBuilder& ui, eng::SceneObject& panel, eng::SceneObject* buildingTab,
                                      eng::SceneObject* carTab, const json& row, const PanelRows& rows,
                                      std::vector<HireCartSlot>& hireCarts) {
  auto& tabs = panel.AddComponent<StoneCutTabHandler>();
  const ContentFieldReader reader{kSource, "the tab keeps its default"};
  const json& groups = reader.Group(row, "tabs", "StoneCutting.tabs");
  reader.Number(reader.Group(groups, "building", "StoneCutting.tabs.building"), "index",
                "StoneCutting.tabs.building.index", tabs.BuildingTabIndex);
  const json& car = reader.Group(groups, "car", "StoneCutting.tabs.car");
  reader.Number(car, "index", "StoneCutting.tabs.car.index", tabs.CarTabIndex);

  tabs._buildingTab = buildingTab;
  tabs._carTab = carTab;
  if (buildingTab) {
    tabs._buildingSpeedUpgrade = buildingTab->GetComponentInChildren<UpgradeSpeedUp>(true);
    tabs._buildingEarnUpgrade = buildingTab->GetComponentInChildren<UpgradeEarningUp>(true);
  }
  if (carTab) {
    tabs._carSpeedUpgrade = carTab->GetComponentInChildren<UpgradeSpeedUp>(true);
    tabs._carHireUpgrade = carTab->GetComponentInChildren<UpgradeHireWorker>(true);
    std::string placement;
    reader.Text(car, "rewarded", "StoneCutting.tabs.car.rewarded", placement);
    if (!placement.empty()) {
      // Counts the rows already in the car tab to place the button under the last one: top 100,
      // pitch 150 and two rows give -400.
      const int carRows = static_cast<int>(carTab->GetComponentsInChildren<BaseUpgradeButton>(true).size());
      eng::Button& rewarded = RewardedHireButton(ui, *carTab, "StoneCuttingHireRewarded",
                                                 -(rows.top + rows.pitch * static_cast<float>(carRows)));
      tabs._carHireUpgradeRewarded = &rewarded.Owner();
      hireCarts.push_back(HireCartSlot{&rewarded, tabs._carHireUpgrade.Get(), placement});
    }
  }
  // The tab buttons hang on the panel, not on a tab, so hiding a tab leaves them in reach.
  eng::Button& buildingButton = ui.Button(panel, "StoneCuttingBuildingTabButton", {-200, -130}, {360, 80},
                                          " ", nullptr, UiBuilder::kTop);
  Localized(CaptionOf(buildingButton), InterfaceTexts::kStoneCutTabWorkshop);
  // The index is read from the handler at the click, not copied, so a later change takes effect.
  buildingButton.OnClick.AddPersistent([&tabs] { tabs.OnBuildingTab(tabs.BuildingTabIndex); }, &tabs);
  eng::Button& carButton =
      ui.Button(panel, "StoneCuttingCarTabButton", {200, -130}, {360, 80}, " ", nullptr, UiBuilder::kTop);
  Localized(CaptionOf(carButton), InterfaceTexts::kStoneCutTabCarts);
  carButton.OnClick.AddPersistent([&tabs] { tabs.OnCarTab(tabs.CarTabIndex); }, &tabs);
  return tabs;
}

// Both panels are filled, hidden and then handed to the manager through their handler. Clicks on
// the build, gem and finish-now buttons are not connected here; the close buttons merely hide
// their panel.
void BuildBuildAndFastFinishPanels(UiBuilder& ui, eng::SceneObject& tycoonCanvas, BuildingManager& manager) {
  constexpr eng::Vec2 kSize{1080, 600};
  eng::SceneObject& build = ui.Box(tycoonCanvas, "BuildPanel", {0, 0}, kSize, UiBuilder::kBottom);
  ui.Image(build, "BuildPanelBack", nullptr, {0, 0}, kSize);
  auto& handler = build.AddComponent<BuildBuildingHandler>();
  // Made before the title and set 3 units right and down of it, so that the title is drawn over
  // its shadow.
  handler._titleBG = &ui.Label(build, "BuildTitleShadow", "", {3, -63}, {700, 80}, 52, UiBuilder::kTop);
  handler._title = &ui.Label(build, "BuildTitle", "", {0, -60}, {700, 80}, 52, UiBuilder::kTop);
  eng::Image& icon = ui.Image(build, "BuildIcon", nullptr, {-330, 20}, {200, 200});
  icon.SetRaycastTarget(false);
  handler._icon = &icon;
  handler._upgradeButton = &ui.Button(build, "BuildWithStone", {80, 40}, {380, 120}, " ");
  Localized(CaptionOf(*handler._upgradeButton), InterfaceTexts::kBuildPanelBuild);
  handler._costText = &ui.Label(build, "BuildStoneCost", "", {360, 40}, {200, 60}, 44);
  handler._gemUpgradeButton = &ui.Button(build, "BuildWithGems", {80, -120}, {380, 120}, " ");
  Localized(CaptionOf(*handler._gemUpgradeButton), InterfaceTexts::kBuildPanelGems);
  handler._gemCostText = &ui.Label(build, "BuildGemCost", "", {360, -120}, {200, 60}, 44);
  ui.Button(build, "BuildPanelClose", {470, -50}, {90, 90}, "X", nullptr, UiBuilder::kTop)
      .OnClick.AddPersistent([&build] { build.SetActive(false); }, &handler);
  build.SetActive(false);
  manager.BuildBuildingHandler = &handler;

  eng::SceneObject& fast = ui.Box(tycoonCanvas, "FastFinishPanel", {0, 0}, kSize, UiBuilder::kBottom);
  ui.Image(fast, "FastFinishPanelBack", nullptr, {0, 0}, kSize);
  auto& finish = fast.AddComponent<FastFinishBuilding>();
  finish._descriptionText = &ui.Label(fast, "FastFinishText", "", {0, -90}, {900, 90}, 48, UiBuilder::kTop);
  finish._upgradeButton = &ui.Button(fast, "FastFinishNow", {-60, -60}, {380, 120}, " ");
  Localized(CaptionOf(*finish._upgradeButton), InterfaceTexts::kFastFinishNow);
  finish._costText = &ui.Label(fast, "FastFinishCost", "", {220, -60}, {200, 60}, 44);
  ui.Button(fast, "FastFinishClose", {470, -50}, {90, 90}, "X", nullptr, UiBuilder::kTop)
      .OnClick.AddPersistent([&fast] { fast.SetActive(false); }, &finish);
  fast.SetActive(false);
  manager.FastFinishBuilding = &finish;
}
