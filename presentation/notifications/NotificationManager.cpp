/*
 * Times the reminder dots on the view buttons and decides when they go on or off. Each frame
 * Tick() runs the steps of the current view, which mostly count towards a dot for a different
 * view. Land warnings and stage arrows reach the map dot by a second path,
 * OnWarningOrArrowChange(). Both paths ask ActivateMapNotification(), which lights nothing during
 * the hold-off begun by ResetMapNotification(). Entering a view restarts timers and raises that
 * view's deactive event.
 */
#include "presentation/notifications/NotificationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

#include <algorithm>

#include "core/neighbours/IDiceController.h"
#include "core/neighbours/IDiceTutorialManager.h"
#include "core/neighbours/ILandManager.h"
#include "core/neighbours/IMapAreaController.h"
#include "core/neighbours/IStageUnlockHandler.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "core/time/TimeManager.h"
#include "engine/time/Time.h"

namespace {

using S = GameStates;

// Null without a game or its tutorial data; dot steps that need a tutorial flag then treat it as
// not set.
const TutorialData* Tutorial() {
  const GameData* game = GlobalVariables::GameData->get();
  return game && game->Tutorial ? game->Tutorial.get() : nullptr;
}

bool InState(S state) {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->GetCurrentGameState() == state;
}

bool PreviousState(S state) {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->GetPreviousGameState() == state;
}

// Without a registered time manager, time counts as running, so the map dot's steps are not
// blocked.
bool IsTimeActive() {
  const TimeManager* time = TimeManager::RegisteredInstance();
  return !time || time->IsTimeActive();
}

// The village-counted interval of the family dot: 120 s in a new game, 60 s
// longer each time it fires, never beyond 300 s.
constexpr float kTycoonTreeStep = 60;
constexpr float kTycoonTreeMin = 120;
constexpr float kTycoonTreeMax = 300;

}  // namespace

void NotificationManager::OnStart() {
  currentDiceTime = 8;
  if (!_subscribed) {
    ILand::OnWarningChange->Add<&NotificationManager::OnWarningOrArrowChange>(this);
    IStageUnlockHandler::OnArrowActiveChange->Add<&NotificationManager::OnWarningOrArrowChange>(this);
    _subscribed = true;
  }
  // A warning or arrow already showing at the start may raise no change event, so the map dot is
  // checked once here.
  eng::tw::After(
      *this, 0.5f, [this] { OnWarningOrArrowChange(); }, eng::TimeMode::Scaled);
}

void NotificationManager::OnDestroy() {
  if (_subscribed) {
    ILand::OnWarningChange->Remove<&NotificationManager::OnWarningOrArrowChange>(this);
    IStageUnlockHandler::OnArrowActiveChange->Remove<&NotificationManager::OnWarningOrArrowChange>(this);
    _subscribed = false;
  }
  Singleton<NotificationManager>::OnDestroy();
}

void NotificationManager::OnUpdate() {
  Tick(eng::Time::DeltaTime());
}

// True while the tycoon tutorial is active but unfinished, or while the step holder reports the
// tycoon start as active. Missing tutorial data or a missing holder does not pause.
bool NotificationManager::IsTimerPaused() const {
  const TutorialData* tutorial = Tutorial();
  if (tutorial && tutorial->IsTycoonActive && !tutorial->TycoonStepsCompleted) return true;
  const ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  return steps && steps->IsTycoonStartActive();
}

void NotificationManager::Tick(float dt) {
  // A pause freezes the timers at their present values instead of resetting them; the same happens
  // in views the switch does not list.
  if (IsTimerPaused()) return;
  const GameStateManager* states = GameStateManager::Instance();
  if (!states) return;
  switch (states->GetCurrentGameState()) {
    case S::MAP_VIEW:
      TreeDotTimer(dt);
      TreeTeaser(dt);
      AdminDot(dt);
      TycoonDotTimer(dt);
      DiceDot(dt);
      break;
    case S::TREE_VIEW:
      MapDotTimer(dt);
      MapTeaser(dt);
      AdminDot(dt);
      MapHoldOff(dt);
      TycoonDotTimer(dt);
      DiceDot(dt);
      break;
    case S::TYCOON:
      TycoonCrossViewTimers(dt);
      MapHoldOff(dt);
      DiceDot(dt);
      break;
    default:
      break;
  }
}

// ---- the steps ----

void NotificationManager::TreeDotTimer(float dt) {
  // A lit dot stops the count. The timer is not zeroed on firing but in ResetTreeTimers() or
  // ResetAllTimer().
  if (DotSelf(treeButton, _treeLit)) return;
  _treeTimer += dt;
  if (_treeTimer < TREE_NOTIFICATION_TIME) return;
  SetTreeNotificationActive(true);
  if (SetTimeCounter) SetTimeCounter(6);
  OnTreeNotificationActive->Raise();
}

// Works in two phases: after a teaser is queued, shownTimer runs through the cooldown while
// eventTimer stands still. Two queued teasers are therefore at least kEventShownCooldown plus
// eventTime apart.
void NotificationManager::Teaser(float dt, bool& shown, float& shownTimer, float& eventTimer,
                                 float eventTime) {
  if (shown) {
    shownTimer += dt;
    if (shownTimer > kEventShownCooldown) {
      shown = false;
      shownTimer = 0;
    }
    return;
  }
  eventTimer += dt;
  if (eventTimer <= eventTime) return;
  // Zeroed before the hook is asked, so a refused teaser is tried again only after another full
  // eventTime.
  eventTimer = 0;
  if (QueueViewSwitchAction && QueueViewSwitchAction()) shown = true;
}

void NotificationManager::TreeTeaser(float dt) {
  if (PopUpQuery::IsPopUpActive() || !DotSelf(treeButton, _treeLit)) return;
  // The shown flag and its timer are named after the view the player is in, the event timer after
  // the view the dot points to.
  Teaser(dt, _mapEventShown, _mapEventShownTimer, _treeEventTimer, TREE_EVENT_TIME);
}

void NotificationManager::MapDotTimer(float dt) {
  const TutorialData* tutorial = Tutorial();
  if (!IsTimeActive() || DotSelf(mapButton, _mapLit) || !tutorial || !tutorial->IsMapActive) return;
  _mapTimer += dt;
  if (_mapTimer < MAP_NOTIFICATION_TIME) return;
  ActivateMapNotification(true);
  if (SetMapTimeCounter) SetMapTimeCounter(6);
  OnMapNotificationActive->Raise();
}

void NotificationManager::MapTeaser(float dt) {
  const TutorialData* tutorial = Tutorial();
  if (!tutorial || !tutorial->IsMapActive || PopUpQuery::IsPopUpActive() || !IsTimeActive() ||
      !DotSelf(mapButton, _mapLit))
    return;
  Teaser(dt, _treeEventShown, _treeEventShownTimer, _mapEventTimer, MAP_EVENT_TIME);
}

void NotificationManager::AdminDot(float dt) {
  _ministerNotificationTimer += dt;
  // Limits the minister check to about once a second.
  if (_ministerNotificationTimer < 1) return;
  _ministerNotificationTimer = 0;
  const TutorialData* tutorial = Tutorial();
  const bool wanted =
      CheckUnassignedMinister && CheckUnassignedMinister() && tutorial && tutorial->IsAdministrativeActive;
  // Written only on a difference, so an unchanged dot is not set again.
  if (wanted != DotInHierarchy(adminButton, _adminLit)) SetDot(adminButton, _adminLit, wanted);
}

void NotificationManager::TycoonDotTimer(float dt) {
  const TutorialData* tutorial = Tutorial();
  if (!tutorial || !tutorial->IsTycoonActive || DotInHierarchy(tycoonButton, _tycoonLit)) return;
  _tycoonNotificationTimer += dt;
  if (_tycoonNotificationTimer < TYCOON_NOTIFICATION_TIME) return;
  _tycoonNotificationTimer = 0;
  SetTycoonNotificationActive(true);
  OnTycoonNotificationActive->Raise();
}

void NotificationManager::DiceDot(float dt) {
  // ResetDiceNotification() zeroes this count, which keeps the dot off for
  // diceNotificationActiveTime seconds; after that the dot follows the dice count on each tick.
  if (currentDiceTime < diceNotificationActiveTime) {
    currentDiceTime += dt;
    return;
  }
  const IDiceController* dice = IDiceController::Current();
  const IDiceTutorialManager* diceTutorial = IDiceTutorialManager::Current();
  const TutorialData* tutorial = Tutorial();
  const bool lit = dice && dice->CurrentDiceCount() > 0 && tutorial && tutorial->IsDiceRollActive &&
                   !(diceTutorial && diceTutorial->IsActive());
  SetDot(diceButton, _diceLit, lit);
}

void NotificationManager::MapHoldOff(float dt) {
  // Counts only while the map dot is held back, and only in the tree and tycoon views, where
  // Tick() calls it.
  if (_showMapNotification) return;
  _mapFixedTime += dt;
  if (_mapFixedTime < _mapFixedLimit) return;
  _mapFixedTime = 0;
  // Must come before the call below, which would otherwise put the dot out instead of lighting it.
  _showMapNotification = true;
  if (IsStageArrowActive() || IsLandOwnerEmpty()) ActivateMapNotification(true);
}

void NotificationManager::TycoonCrossViewTimers(float dt) {
  const TutorialData* tutorial = Tutorial();
  if (!tutorial || !tutorial->IsTycoonActive) return;
  _tycoonMapTimer += dt;
  _tycoonTreeTimer += dt;
  if (_tycoonMapTimer >= TYCOON_MAP_NOTIFICATION_TIME) {
    _tycoonMapTimer = 0;
    ActivateMapNotification(true);
  }
  GameData* game = GlobalVariables::GameData->get();
  if (!game || !game->Time) return;
  if (_tycoonTreeTimer >= game->Time->TYCOON_TREE_TIMER) {
    _tycoonTreeTimer = 0;
    // The wait is kept in the saved game: 120 grows to 180, while 260 becomes 300, not 320. The
    // lower bound lifts a stored 0 to 120 after its first firing.
    game->Time->TYCOON_TREE_TIMER =
        std::clamp(game->Time->TYCOON_TREE_TIMER + kTycoonTreeStep, kTycoonTreeMin, kTycoonTreeMax);
    SetTreeNotificationActive(true);
  }
}

// ---- entering the views ----

void NotificationManager::OnMapState() {
  // Coming from any view but the tree, the tree timers go on from where they stopped; the tycoon
  // view's map timer restarts in either case.
  if (PreviousState(S::TREE_VIEW)) ResetTreeTimers();
  _tycoonMapTimer = 0;
  OnMapNotificationDeactive->Raise();
}

void NotificationManager::OnTreeState() {
  if (PreviousState(S::MAP_VIEW)) ResetMapTimers();
  _tycoonTreeTimer = 0;
  OnTreeNotificationDeactive->Raise();
}

void NotificationManager::OnTycoonState() {
  _tycoonNotificationTimer = 0;
  SetTycoonNotificationActive(false);
  OnTycoonNotificationDeactive->Raise();
}

void NotificationManager::ResetTreeTimers() {
  _treeTimer = _treeEventTimer = _treeEventShownTimer = 0;
  _treeEventShown = false;
}

void NotificationManager::ResetMapTimers() {
  _mapTimer = _mapEventTimer = _mapEventShownTimer = 0;
  _mapEventShown = false;
}

void NotificationManager::OnActionPopUpSequenceEnd() {
  // The tree dot goes out here, when the pop-ups end in the tree view; OnTreeState() itself only
  // raises the event.
  if (InState(S::TREE_VIEW) && DotSelf(treeButton, _treeLit)) SetTreeNotificationActive(false);
}

// ---- the map dot ----

bool NotificationManager::IsStageArrowActive() const {
  const IMapAreaController* areas = IMapAreaController::Current();
  const eng::SceneObject* arrow = areas ? areas->GetActiveTutorialArrow() : nullptr;
  // An arrow under a hidden parent does not count as active.
  return arrow && arrow->ActiveInHierarchy();
}

// True when at least one land in the DERADUR list shows its warning; without a land manager or
// with an empty list it is false.
bool NotificationManager::IsLandOwnerEmpty() const {
  const ILandManager* lands = ILandManager::Current();
  if (!lands) return false;
  const auto owned = lands->GetLandList(KingdomFamily::DERADUR);
  return std::any_of(owned.begin(), owned.end(),
                     [](const ILand* land) { return land && land->IsWarningShown(); });
}

void NotificationManager::OnWarningOrArrowChange() {
  if (!ILandManager::Current() || !IMapAreaController::Current()) return;
  ActivateMapNotification(IsStageArrowActive() || IsLandOwnerEmpty());
}

// A request, not a plain switch: the dot lights only outside the map view with the map unlocked,
// and goes out only inside the map view once no warning or arrow remains. A warning that ends
// while the player is in the tree view therefore leaves the dot lit.
void NotificationManager::ActivateMapNotification(bool isActive) {
  // During the hold-off even a request to light puts the dot out.
  if (!_showMapNotification) {
    SetMapNotificationActive(false);
    return;
  }
  const bool lit = DotSelf(mapButton, _mapLit);
  if (isActive) {
    const TutorialData* tutorial = Tutorial();
    if (!lit && tutorial && tutorial->IsMapActive && !InState(S::MAP_VIEW)) SetMapNotificationActive(true);
    return;
  }
  if (lit && !IsLandOwnerEmpty() && !IsStageArrowActive() && InState(S::MAP_VIEW))
    SetMapNotificationActive(false);
}

// ---- resets ----

bool NotificationManager::IsNotificationsActive() const {
  // The dice dot is not counted.
  return DotSelf(treeButton, _treeLit) || DotSelf(mapButton, _mapLit) || DotSelf(adminButton, _adminLit) ||
         DotSelf(tycoonButton, _tycoonLit);
}

void NotificationManager::ResetDiceNotification() {
  currentDiceTime = 0;
  SetDot(diceButton, _diceLit, false);
}

void NotificationManager::ResetMapNotification() {
  _mapFixedTime = 0;
  // Cleared before the call below, so that the dot goes out in whatever view the player is, even
  // with a warning showing.
  _showMapNotification = false;
  ActivateMapNotification(false);
}

void NotificationManager::ResetAllTimer() {
  // Dots keep their state, and so does _showMapNotification: a hold-off in progress starts over
  // from zero.
  _mapFixedTime = _mapTimer = _treeTimer = _mapEventTimer = _treeEventTimer = _tycoonMapTimer =
      _tycoonTreeTimer = _ministerNotificationTimer = _mapEventShownTimer = _treeEventShownTimer = 0;
  _mapEventShown = _treeEventShown = false;
}

// Bypasses ActivateMapNotification(), so the map dot goes out whatever the view or warnings; the
// dice dot is left alone.
void NotificationManager::CloseAllNotifications() {
  SetTreeNotificationActive(false);
  SetMapNotificationActive(false);
  SetDot(adminButton, _adminLit, false);
  SetTycoonNotificationActive(false);
}
