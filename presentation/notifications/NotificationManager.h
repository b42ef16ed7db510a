#pragma once
// The notification dots of the view buttons, as the decision engine reads
// them when a view is entered: a lit dot brings that view's next card
// forward. The dots light on their timers; until the view bar's buttons are
// in the game no dot is lit.
#include "core/singleton/Singleton.h"

class NotificationManager : public Singleton<NotificationManager> {
 public:
  bool IsTreeNotificationActive() const { return _treeNotificationActive; }
  bool IsMapNotificationActive() const { return _mapNotificationActive; }
  bool IsTycoonNotificationActive() const { return _tycoonNotificationActive; }
  // Puts the map dot out.
  void ResetMapNotification() { _mapNotificationActive = false; }

  void SetTreeNotificationActive(bool lit) { _treeNotificationActive = lit; }
  void SetMapNotificationActive(bool lit) { _mapNotificationActive = lit; }
  void SetTycoonNotificationActive(bool lit) { _tycoonNotificationActive = lit; }

 private:
  bool _treeNotificationActive = false;
  bool _mapNotificationActive = false;
  bool _tycoonNotificationActive = false;
};
