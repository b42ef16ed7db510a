/*
 * Shows and hides the badge purely in answer to the notification manager's events. The map dot's
 * active event fills the badge and shows it; the deactive events of the map and the tree both hide
 * it.
 */
#include "presentation/notifications/NotificationCanvasHandler.h"

#include "presentation/notifications/NotificationManager.h"

void NotificationCanvasHandler::OnEnable() {
  NotificationManager::OnMapNotificationActive->Add<&NotificationCanvasHandler::OnNotificationActive>(this);
  NotificationManager::OnMapNotificationDeactive->Add<&NotificationCanvasHandler::OnNotificationDeactive>(
      this);
  NotificationManager::OnTreeNotificationDeactive->Add<&NotificationCanvasHandler::OnNotificationDeactive>(
      this);
}

// Mirrors OnEnable() entry by entry: the events are static, and one left registered would still
// call this component while it is disabled.
void NotificationCanvasHandler::OnDisable() {
  NotificationManager::OnMapNotificationActive->Remove<&NotificationCanvasHandler::OnNotificationActive>(
      this);
  NotificationManager::OnMapNotificationDeactive->Remove<&NotificationCanvasHandler::OnNotificationDeactive>(
      this);
  NotificationManager::OnTreeNotificationDeactive->Remove<&NotificationCanvasHandler::OnNotificationDeactive>(
      this);
}

void NotificationCanvasHandler::OnNotificationActive() {
  const auto& draw = RandomOldMalePortrait.Get();
  const eng::AssetRef<eng::Sprite> portrait = draw ? draw() : nullptr;
  // Without a portrait the badge is left exactly as it was, so it never appears with an empty
  // picture.
  if (!portrait) return;
  if (eng::Image* icon = _characterIcon.Get()) icon->SetSprite(portrait);
  if (eng::TextLabel* text = _notificationText.Get()) text->SetText(kTaunt);
  if (eng::SceneObject* badge = _notificationObject.Get()) badge->SetActive(true);
}

void NotificationCanvasHandler::OnNotificationDeactive() {
  if (eng::SceneObject* badge = _notificationObject.Get()) badge->SetActive(false);
}
