/*
 * Builds the resource canvas with two layouts of counters, one for the main view and one for the
 * village, plus the settings buttons. Both layouts get their kingdom counters from the same
 * function, and the village layout adds a row of goods. Labels that show amounts start empty, and
 * the panel components keep pointers to them for later updates. The ResourcePanelHandler is given
 * both layouts and then registered for the tycoon state change.
 */
#include "presentation/scene/BuildHud.h"

#include <memory>
#include <string>
#include <vector>

#include "presentation/scene/BuildScreenHelpers.h"
#include "presentation/scene/UiBuilder.h"

namespace {

eng::AssetRef<eng::Sprite> SpriteNamed(const std::string& name) {
  return std::make_shared<eng::Sprite>(name);
}

// The faces from saddest to happiest.
std::vector<eng::AssetRef<eng::Sprite>> Faces() {
  // The position in the list is the mood level, from 0 for miserable to 4 for joyful, so a face
  // added in the middle shifts those after it.
  std::vector<eng::AssetRef<eng::Sprite>> faces;
  for (const char* name :
       {"HUD/FaceMiserable", "HUD/FaceUnhappy", "HUD/FaceContent", "HUD/FaceHappy", "HUD/FaceJoyful"})
    faces.push_back(SpriteNamed(name));
  return faces;
}

// The kingdom counters along the top of a layout.
ResourcePanelUI& KingdomRow(UiBuilder& ui, eng::SceneObject& layout) {
  // The component goes on the layout itself, so each layout has its own set of pointers. Child
  // names repeat in both layouts, so a search by name has to start from one layout, as BuildHud
  // does for "GemPanel".
  auto& row = layout.AddComponent<ResourcePanelUI>();
  const auto top = UiBuilder::kTop;
  ui.Image(layout, "MoneyIcon", SpriteNamed("HUD/Coin"), {-440, -70}, {70, 70}, top);
  row.IncomeText = &ui.Label(layout, "IncomeText", "", {-320, -70}, {170, 70}, 44, top);
  eng::TextLabel& income2x = ui.Label(layout, "Income2x", "2x", {-240, -25}, {60, 40}, 30, top);
  // The panel keeps the label's object rather than the label, because the mark is shown or hidden
  // as a whole and its "2x" does not change.
  row.Income2xTextObject = &income2x.Owner();
  income2x.Owner().SetActive(false);

  ui.Image(layout, "PopulationIcon", SpriteNamed("HUD/Population"), {-150, -70}, {70, 70}, top);
  row.PopulationText = &ui.Label(layout, "PopulationText", "", {-30, -70}, {170, 70}, 44, top);
  eng::TextLabel& population2x = ui.Label(layout, "Population2x", "2x", {50, -25}, {60, 40}, 30, top);
  row.Population2xTextObject = &population2x.Owner();
  population2x.Owner().SetActive(false);

  // The face has no picture yet; the panel holds both this image and the sprites to choose from.
  eng::Image& face = ui.Image(layout, "HappinessIcon", nullptr, {140, -70}, {70, 70}, top);
  row.HappinessIcon = &face;
  row.HappinessSprites = Faces();
  eng::Image& bar =
      ui.Image(layout, "HappinessBar", SpriteNamed("HUD/HappinessBar"), {300, -60}, {220, 30}, top);
  // A filled image shows a share of its width given by its fill amount: at 0.5, about 110 of the
  // 220 units are visible.
  bar.SetType(eng::ImageType::Filled);
  bar.SetFillMethod(eng::FillMethod::Horizontal);
  bar.SetRaycastTarget(false);
  row.HappinessBar = &bar;
  row.HappinessText = &ui.Label(layout, "HappinessText", "", {300, -100}, {220, 50}, 36, top);

  ui.Image(layout, "SkipItIcon", SpriteNamed("HUD/Coupon"), {-440, -160}, {60, 60}, top);
  row.SkipItText = &ui.Label(layout, "SkipItText", "", {-350, -160}, {110, 60}, 36, top);
  ui.Image(layout, "SpinIcon", SpriteNamed("HUD/Spin"), {-250, -160}, {60, 60}, top);
  row.SpinText = &ui.Label(layout, "SpinText", "", {-160, -160}, {110, 60}, 36, top);
  // Gems get a box of their own so that icon and number can be hidden together. Positions inside
  // count from the box, so the icon at -60 ends up at 440 - 60 = 380 in the layout.
  eng::SceneObject& gems = ui.Box(layout, "GemPanel", {440, -160}, {180, 60}, top);
  ui.Image(gems, "GemIcon", SpriteNamed("HUD/Gem"), {-60, 0}, {60, 60});
  row.GemText = &ui.Label(gems, "GemText", "", {30, 0}, {110, 60}, 36);
  return row;
}

}  // namespace

HudObjects BuildHud(eng::Scene& scene, CoreObjects& core) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("ResourceCanvas", ResourcePanelHandler::kBackSortingOrder);
  auto& handler = canvas.AddComponent<ResourcePanelHandler>();
  handler._resourceCanvas = canvas.GetComponent<eng::Canvas>();
  // Everything on the canvas stays clear of a notch.
  eng::SceneObject& area = BuildSafeAreaPanel(scene, canvas).Owner();

  eng::SceneObject& mainLayout = ui.Box(area, "ResourcePanel", {0, 0}, {1080, 220}, UiBuilder::kTop);
  ResourcePanelUI& main = KingdomRow(ui, mainLayout);
  // Until the shop shows it (with the village layout or once the village is unlocked).
  if (eng::Transform* gems = mainLayout.GetTransform().Find("GemPanel")) gems->Owner().SetActive(false);

  // Taller than the main layout's 220, because the goods row sits 400 below the top.
  eng::SceneObject& villageLayout = ui.Box(area, "ResourcePanelTycoon", {0, 0}, {1080, 470}, UiBuilder::kTop);
  ResourcePanelUI& village = KingdomRow(ui, villageLayout);
  // A second component beside the ResourcePanelUI that KingdomRow added: that one holds the
  // kingdom counters, this one the goods and the two icon click handlers.
  auto& goods = villageLayout.AddComponent<ResourcePanelTycoonUI>();
  // The goods row sits below the settings buttons.
  const auto top = UiBuilder::kTop;
  ui.Image(villageLayout, "FoodIcon", SpriteNamed("HUD/Food"), {-440, -400}, {60, 60}, top);
  goods.FoodText = &ui.Label(villageLayout, "FoodText", "", {-320, -400}, {180, 60}, 34, top);
  eng::Button& stoneButton = ui.Button(villageLayout, "StoneIconButton", {-190, -400}, {60, 60}, "",
                                       SpriteNamed("HUD/StoneCut"), top);
  // The handler belongs to the layout that contains the button, so the registered address stays
  // valid as long as the button exists.
  stoneButton.OnClick.AddPersistent<&ResourcePanelTycoonUI::OnStoneIconClicked>(&goods);
  goods.StoneCutText = &ui.Label(villageLayout, "StoneCutText", "", {-110, -400}, {100, 60}, 34, top);
  ui.Image(villageLayout, "StoneBrokeIcon", SpriteNamed("HUD/StoneBroke"), {-20, -400}, {60, 60}, top);
  goods.StoneBrokeText = &ui.Label(villageLayout, "StoneBrokeText", "", {60, -400}, {100, 60}, 34, top);
  ui.Image(villageLayout, "SoldierIcon", SpriteNamed("HUD/Soldier"), {150, -400}, {60, 60}, top);
  goods.SoldierText = &ui.Label(villageLayout, "SoldierText", "", {230, -400}, {100, 60}, 34, top);

  // Amount, slash and limit are separate labels, so for "3/10" the 3 can change without touching
  // the 10. The box lets the whole group be shown or hidden through WaterPanelObject.
  eng::SceneObject& water = ui.Box(villageLayout, "WaterPanel", {420, -400}, {220, 60}, top);
  goods.WaterPanelObject = &water;
  eng::Button& watermillButton =
      ui.Button(water, "WatermillIconButton", {-80, 0}, {60, 60}, "", SpriteNamed("HUD/Water"));
  watermillButton.OnClick.AddPersistent<&ResourcePanelTycoonUI::OnWatermillIconClicked>(&goods);
  goods.WaterCurrentText = &ui.Label(water, "WaterCurrentText", "", {-5, 0}, {80, 60}, 34);
  ui.Label(water, "WaterSeparator", "/", {35, 0}, {20, 60}, 34);
  goods.WaterLimitText = &ui.Label(water, "WaterLimitText", "", {80, 0}, {80, 60}, 34);
  // Switched off once its counters, goods and handlers are in place, which leaves the main layout
  // as the one visible at the start.
  villageLayout.SetActive(false);

  handler._resourcePanel = &mainLayout;
  handler._resourcePanelTycoon = &villageLayout;
  // Registered after both layout pointers are set, so a state change cannot reach the handler
  // while they are still empty.
  core.stateController.OnGameStateChangeTycoon.AddPersistent<&ResourcePanelHandler::OnStateChangeTycoon>(
      &handler);

  // Both settings buttons hang from the top left corner and are 100 wide; at 85 and 200 they leave
  // a gap of 15 between them.
  eng::Button& settingsButton = ui.Button(area, "SettingsButton", {85, -265}, {100, 100}, "",
                                          SpriteNamed("HUD/Settings"), UiBuilder::kTopLeft);
  eng::Image& cheatSettings = ui.Image(area, "CheatSettingsButton", SpriteNamed("HUD/DeveloperSettings"),
                                       {200, -265}, {100, 100}, UiBuilder::kTopLeft);

  // The values are matched by position. The two layouts' panels share a type, as do the two icon
  // buttons and the two rects, so swapping a pair would compile unnoticed.
  return HudObjects{canvas,
                    handler,
                    main,
                    village,
                    goods,
                    stoneButton,
                    watermillButton,
                    UiBuilder::RectOf(settingsButton.Owner()),
                    UiBuilder::RectOf(cheatSettings.Owner()),
                    settingsButton};
}
