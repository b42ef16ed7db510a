/*
 * Builds the rival's badge on the view bar's canvas and the main menu's badge, then a notification
 * manager that refers to the bar's five buttons. Both badges pair a holder, which carries the
 * handler, with a child that starts hidden. View changes reach the manager through listeners on
 * the state controller's events. The view bar and the canvases must be built before this runs.
 */
#include "presentation/scene/BuildNotificationDots.h"

#include "presentation/scene/UiBuilder.h"

NotificationObjects BuildNotificationDots(eng::Scene& scene, CoreObjects& core, CanvasObjects& canvases,
                                          ViewBarObjects& viewBar) {
  UiBuilder ui(scene);
  SelectionAreaController& bar = viewBar.controller;
  eng::SceneObject& canvas = bar.Owner();
  // The five references are dereferenced at once, so each must already resolve to a button of the
  // finished bar.
  SelectionAreaSingleItem& map = *bar.mapStateButton.Get();
  SelectionAreaSingleItem& tree = *bar.treeStateButton.Get();
  SelectionAreaSingleItem& admin = *bar.administrativeButton.Get();
  SelectionAreaSingleItem& tycoon = *bar.tycoonStateButton.Get();
  SelectionAreaSingleItem& dice = *bar.diceStateButton.Get();

  // The rival's badge over the bar: a portrait and a taunt.
  eng::SceneObject& rivalHolder = ui.Box(canvas, "RivalBadge", {0, 300}, {700, 140}, UiBuilder::kBottom);
  eng::SceneObject& rival = ui.Box(rivalHolder, "RivalNotification", {0, 0}, {700, 140});
  eng::Image& portrait = ui.Image(rival, "CharacterIcon", nullptr, {-280, 0}, {120, 120});
  eng::TextLabel& taunt = ui.Label(rival, "NotificationText", "", {70, 0}, {540, 120}, 38);
  rival.SetActive(false);
  // The handler sits on the holder and not on the hidden child, so hiding the badge leaves the
  // handler's own object active and able to show it again.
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

  // The manager gets all its button references before it is bound, so no view event can find it
  // half filled.
  auto& manager = scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
  manager.mapButton = eng::Ref<SelectionAreaSingleItem>(&map);
  manager.treeButton = eng::Ref<SelectionAreaSingleItem>(&tree);
  manager.adminButton = eng::Ref<SelectionAreaSingleItem>(&admin);
  manager.tycoonButton = eng::Ref<SelectionAreaSingleItem>(&tycoon);
  manager.diceButton = eng::Ref<SelectionAreaSingleItem>(&dice);
  BindNotificationStates(manager, core.stateController);
  // Filled by position: the five buttons share one type, so a wrong order would compile unnoticed.
  return NotificationObjects{manager, map, tree, admin, tycoon, dice, rivalBadge, menuBadge};
}

// Each call adds three listeners, so call it once for a manager and controller. No listener is
// bound here for the administrative or dice view.
void BindNotificationStates(NotificationManager& manager, GameStateController& states) {
  states.OnGameStateChangeMapView.AddPersistent<&NotificationManager::OnMapState>(&manager);
  states.OnGameStateChangePlaying.AddPersistent<&NotificationManager::OnTreeState>(&manager);
  states.OnGameStateChangeTycoon.AddPersistent<&NotificationManager::OnTycoonState>(&manager);
}
