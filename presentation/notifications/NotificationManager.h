#pragma once
// The notification dots of the view bar and the teaser timers. While the
// player stays in one view, frame-time timers light the dots of the other
// views (family, map, administration, village, dice); while the family or
// map dot stays lit a teaser card of that view is queued in the current view
// every 30 s after a 120 s cooldown, and the lit view's card timer is primed
// so that a card waits there. The decision engine reads the dots when a view
// is entered: a lit dot brings that view's next card forward.
//
// The court is reached through the hooks its builder installs (the card
// timers, the teaser queues, the cabinet); the map, village and board
// through their registered interfaces. Without a button a dot is kept as a
// flag, so the decision engine still reads it.
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "core/singleton/Singleton.h"
#include "core/state/GameStateFactory.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "presentation/viewbar/SelectionAreaSingleItem.h"

class NotificationManager : public Singleton<NotificationManager> {
 public:
  static inline eng::ProcessStatic<eng::Event<>> OnMapNotificationActive{};
  static inline eng::ProcessStatic<eng::Event<>> OnTreeNotificationActive{};
  static inline eng::ProcessStatic<eng::Event<>> OnTycoonNotificationActive{};
  static inline eng::ProcessStatic<eng::Event<>> OnMapNotificationDeactive{};
  static inline eng::ProcessStatic<eng::Event<>> OnTreeNotificationDeactive{};
  static inline eng::ProcessStatic<eng::Event<>> OnTycoonNotificationDeactive{};

  eng::Ref<SelectionAreaSingleItem> treeButton, mapButton, adminButton, tycoonButton, diceButton;

  float TREE_NOTIFICATION_TIME = 90;
  float MAP_NOTIFICATION_TIME = 90;
  float TYCOON_NOTIFICATION_TIME = 150;
  float TYCOON_MAP_NOTIFICATION_TIME = 150;
  float TREE_EVENT_TIME = 30;
  float MAP_EVENT_TIME = 30;
  float _mapFixedLimit = 60;
  float _mapFixedTime = 0;
  bool _showMapNotification = true;
  float currentDiceTime = 8;
  static constexpr float diceNotificationActiveTime = 10;
  static constexpr float kEventShownCooldown = 120;
  float _mapTimer = 0, _treeTimer = 0, _mapEventTimer = 0, _treeEventTimer = 0, _tycoonNotificationTimer = 0,
        _tycoonMapTimer = 0, _tycoonTreeTimer = 0, _ministerNotificationTimer = 0, _mapEventShownTimer = 0,
        _treeEventShownTimer = 0;
  bool _mapEventShown = false;
  bool _treeEventShown = false;

  // ---- the court, installed by its builder ----
  // The decision engine's family-view and map-view card timers.
  SceneHook<void(float)> SetTimeCounter{"NotificationManager.SetTimeCounter"};
  SceneHook<void(float)> SetMapTimeCounter{"NotificationManager.SetMapTimeCounter"};
  // Asks the decision engine for the other view's teaser card and queues it:
  // in the map view into the map queue with the main land, in the family view
  // into the family queue with the king. True when a card was queued.
  SceneHook<bool()> QueueViewSwitchAction{"NotificationManager.QueueViewSwitchAction"};
  // A cabinet post is unassigned.
  SceneHook<bool()> CheckUnassignedMinister{"NotificationManager.CheckUnassignedMinister"};

  // ---- what the decision engine reads ----
  bool IsTreeNotificationActive() const { return DotInHierarchy(treeButton, _treeLit); }
  bool IsMapNotificationActive() const { return DotInHierarchy(mapButton, _mapLit); }
  bool IsTycoonNotificationActive() const { return DotInHierarchy(tycoonButton, _tycoonLit); }
  bool IsAdminNotificationActive() const { return DotInHierarchy(adminButton, _adminLit); }
  bool IsDiceNotificationActive() const { return DotInHierarchy(diceButton, _diceLit); }

  // Lights or puts out a dot directly.
  void SetTreeNotificationActive(bool lit) { SetDot(treeButton, _treeLit, lit); }
  void SetMapNotificationActive(bool lit) { SetDot(mapButton, _mapLit, lit); }
  void SetTycoonNotificationActive(bool lit) { SetDot(tycoonButton, _tycoonLit, lit); }

  // ---- entering the views (bound to the state controller's events) ----
  void OnMapState();
  void OnTreeState();
  void OnTycoonState();
  void OnActionPopUpSequenceEnd();
  void OnWarningOrArrowChange();
  void ActivateMapNotification(bool isActive);
  bool IsLandOwnerEmpty() const;
  // The family, map, administration or village dot is lit (not the dice dot).
  bool IsNotificationsActive() const;
  void ResetDiceNotification();
  void ResetMapNotification();
  void ResetAllTimer();
  void CloseAllNotifications();
  void ResetTreeTimers();
  void ResetMapTimers();

  // One frame of the timers with that frame time (the per-frame step).
  void Tick(float deltaTime);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static bool DotSelf(const eng::Ref<SelectionAreaSingleItem>& button, bool flag) {
    const SelectionAreaSingleItem* b = button.Get();
    return b ? b->IsNotificationActiveSelf() : flag;
  }
  static bool DotInHierarchy(const eng::Ref<SelectionAreaSingleItem>& button, bool flag) {
    const SelectionAreaSingleItem* b = button.Get();
    return b ? b->IsNotificationActiveInHierarchy() : flag;
  }
  static void SetDot(eng::Ref<SelectionAreaSingleItem>& button, bool& flag, bool lit) {
    flag = lit;
    if (SelectionAreaSingleItem* b = button.Get()) b->SetNotificationActive(lit);
  }

  bool IsTimerPaused() const;
  bool IsStageArrowActive() const;
  void TreeDotTimer(float dt);
  void TreeTeaser(float dt);
  void MapDotTimer(float dt);
  void MapTeaser(float dt);
  void AdminDot(float dt);
  void TycoonDotTimer(float dt);
  void DiceDot(float dt);
  void MapHoldOff(float dt);
  void TycoonCrossViewTimers(float dt);
  // One teaser step: the cooldown, else the interval and the queueing.
  void Teaser(float dt, bool& shown, float& shownTimer, float& eventTimer, float eventTime);

  bool _treeLit = false, _mapLit = false, _tycoonLit = false, _adminLit = false, _diceLit = false;
  eng::Subscription _warningSub, _arrowSub;
  bool _subscribed = false;
};
