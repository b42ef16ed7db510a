/*
 * Switches a badge object on when a map, family or village dot event fires, and off when the
 * component is disabled. OnEnable adds one handler to three process-wide events and OnDisable
 * removes it from the same three, so both lists must stay matched.
 */
#include "presentation/notifications/NotificationObjectHandler.h"

#include "presentation/notifications/NotificationManager.h"

void NotificationObjectHandler::OnEnable() {
  NotificationManager::OnMapNotificationActive->Add<&NotificationObjectHandler::OnNotificationActive>(this);
  NotificationManager::OnTreeNotificationActive->Add<&NotificationObjectHandler::OnNotificationActive>(this);
  NotificationManager::OnTycoonNotificationActive->Add<&NotificationObjectHandler::OnNotificationActive>(
      this);
  // The events only report dots lit from now on, so one already lit is picked up here.
  const NotificationManager* dots = NotificationManager::RegisteredInstance();
  if (dots && dots->IsNotificationsActive()) OnNotificationActive();
}

void NotificationObjectHandler::OnDisable() {
  NotificationManager::OnMapNotificationActive->Remove<&NotificationObjectHandler::OnNotificationActive>(
      this);
  NotificationManager::OnTreeNotificationActive->Remove<&NotificationObjectHandler::OnNotificationActive>(
      this);
  NotificationManager::OnTycoonNotificationActive->Remove<&NotificationObjectHandler::OnNotificationActive>(
      this);
  if (eng::SceneObject* badge = _notificationObject.Get()) badge->SetActive(false);
}

void NotificationObjectHandler::OnNotificationActive() {
  if (eng::SceneObject* badge = _notificationObject.Get()) badge->SetActive(true);
}
