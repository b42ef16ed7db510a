#pragma once
// The notification timers that light the dots of the view bar's five buttons
// (BuildViewBar: each button's hidden "NotificationDot", a "!" label beside
// the caption when lit). The rival's badge "RivalNotification" (portrait and taunt) shows under the bar
// when the map dot lights; the main menu's "NotificationBadge" shows while
// any dot is lit. The root object "NotificationManager" follows the entry
// into the map, family and village views through the state controller.
// The court's builder installs the manager's court hooks.
#include "core/scene/BuildCoreObjects.h"
#include "engine/scene/Scene.h"
#include "presentation/notifications/NotificationCanvasHandler.h"
#include "presentation/notifications/NotificationManager.h"
#include "presentation/notifications/NotificationObjectHandler.h"
#include "presentation/scene/BuildCanvases.h"
#include "presentation/scene/BuildViewBar.h"

struct NotificationObjects {
  NotificationManager& manager;
  SelectionAreaSingleItem& mapButton;
  SelectionAreaSingleItem& treeButton;
  SelectionAreaSingleItem& adminButton;
  SelectionAreaSingleItem& tycoonButton;
  SelectionAreaSingleItem& diceButton;
  NotificationCanvasHandler& rivalBadge;
  NotificationObjectHandler& menuBadge;
};

NotificationObjects BuildNotificationDots(eng::Scene& scene, CoreObjects& core, CanvasObjects& canvases,
                                          ViewBarObjects& viewBar);

// The manager's view entries follow the state controller's per-state events
// (entering the map, family and village views).
void BindNotificationStates(NotificationManager& manager, GameStateController& states);
