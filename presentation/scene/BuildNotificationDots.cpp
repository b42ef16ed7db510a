#include "presentation/scene/BuildNotificationDots.h"

#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

// Above the views' canvases and the mission tab, below the decision card.
constexpr int kBarOrder = 2;
constexpr float kButtonWidth = 216;

SelectionAreaSingleItem& ViewButton(UiBuilder& ui, eng::SceneObject& panel, const char* name, int index,
                                    const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                                    const char* key) {
  eng::SceneObject& box = ui.Box(panel, name, {(index - 2) * kButtonWidth, 0}, {kButtonWidth - 16, 160});
  InterfaceTexts::Localize(ui.Label(box, "Caption", "", {0, -20}, {200, 60}, 36), texts, key);
  eng::SceneObject& dot = ui.Box(box, "NotificationDot", {70, 50}, {48, 48});
  ui.Label(dot, "Dot", "!", {0, 0}, {48, 48}, 40);
  dot.SetActive(false);
  auto& item = box.AddComponent<SelectionAreaSingleItem>();
  item.notificationObject = eng::Ref<eng::SceneObject>(&dot);
  return item;
}

}  // namespace

NotificationObjects BuildNotificationDots(eng::Scene& scene, CoreObjects& core, CanvasObjects& canvases,
                                          const std::map<std::string, eng::AssetRef<TextSO>>& texts) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("StateSelectionCanvas", kBarOrder);
  eng::SceneObject& panel = ui.Box(canvas, "StateSelectionPanel", {0, 90}, {1080, 180}, UiBuilder::kBottom);
  SelectionAreaSingleItem& map =
      ViewButton(ui, panel, "MapStateButton", 0, texts, InterfaceTexts::kViewBarMap);
  SelectionAreaSingleItem& tree =
      ViewButton(ui, panel, "TreeStateButton", 1, texts, InterfaceTexts::kViewBarTree);
  SelectionAreaSingleItem& admin =
      ViewButton(ui, panel, "AdministrativeStateButton", 2, texts, InterfaceTexts::kViewBarAdmin);
  SelectionAreaSingleItem& tycoon =
      ViewButton(ui, panel, "TycoonStateButton", 3, texts, InterfaceTexts::kViewBarTycoon);
  SelectionAreaSingleItem& dice =
      ViewButton(ui, panel, "DiceStateButton", 4, texts, InterfaceTexts::kViewBarDice);

  // The rival's badge over the bar: a portrait and a taunt.
  eng::SceneObject& rivalHolder = ui.Box(canvas, "RivalBadge", {0, 300}, {700, 140}, UiBuilder::kBottom);
  eng::SceneObject& rival = ui.Box(rivalHolder, "RivalNotification", {0, 0}, {700, 140});
  eng::Image& portrait = ui.Image(rival, "CharacterIcon", nullptr, {-280, 0}, {120, 120});
  eng::TextLabel& taunt = ui.Label(rival, "NotificationText", "", {70, 0}, {540, 120}, 38);
  rival.SetActive(false);
  auto& rivalBadge = rivalHolder.AddComponent<NotificationCanvasHandler>();
  rivalBadge._notificationObject = eng::Ref<eng::SceneObject>(&rival);
  rivalBadge._characterIcon = eng::Ref<eng::Image>(&portrait);
  rivalBadge._notificationText = eng::Ref<eng::TextLabel>(&taunt);

  // The main menu's badge: something waits in another view.
  eng::SceneObject& menuHolder =
      ui.Box(canvases.mainMenu, "NotificationBadgeHolder", {-60, -60}, {60, 60}, UiBuilder::kTop);
  eng::SceneObject& badge = ui.Box(menuHolder, "NotificationBadge", {0, 0}, {60, 60});
  ui.Label(badge, "Badge", "!", {0, 0}, {60, 60}, 44);
  badge.SetActive(false);
  auto& menuBadge = menuHolder.AddComponent<NotificationObjectHandler>();
  menuBadge._notificationObject = eng::Ref<eng::SceneObject>(&badge);

  auto& manager = scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
  manager.mapButton = eng::Ref<SelectionAreaSingleItem>(&map);
  manager.treeButton = eng::Ref<SelectionAreaSingleItem>(&tree);
  manager.adminButton = eng::Ref<SelectionAreaSingleItem>(&admin);
  manager.tycoonButton = eng::Ref<SelectionAreaSingleItem>(&tycoon);
  manager.diceButton = eng::Ref<SelectionAreaSingleItem>(&dice);
  BindNotificationStates(manager, core.stateController);
  return NotificationObjects{manager, map, tree, admin, tycoon, dice, rivalBadge, menuBadge};
}

void BindNotificationStates(NotificationManager& manager, GameStateController& states) {
  states.OnGameStateChangeMapView.AddPersistent<&NotificationManager::OnMapState>(&manager);
  states.OnGameStateChangePlaying.AddPersistent<&NotificationManager::OnTreeState>(&manager);
  states.OnGameStateChangeTycoon.AddPersistent<&NotificationManager::OnTycoonState>(&manager);
}
