/*
 * Decides when the next card appears in the tree, map and village views and takes it from choice
 * to pop-up. Each view has its own time counter; a tick advances the counter of the current view,
 * shows a queued card at once if there is one, and otherwise waits for the interval, when a raid
 * card is tried before a timed one. Each path sets the selected character and card, raises the
 * sequence start event, and then counts and prepares the card. Tree and map cards may wait for the
 * camera to arrive before opening, while village cards open directly. Entering a view can move its
 * counter forward so that a card follows soon.
 */
#include "court/actions/ActionManager.h"

#include <algorithm>
#include <string>

#include "core/data/DataManager.h"
#include "core/neighbours/IBuildingManager.h"
#include "core/neighbours/ILandManager.h"
#include "core/neighbours/IMapAreaController.h"
#include "core/neighbours/IMapTimeHandler.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/IVillageBuilding.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/SaveLoadController.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "core/time/TimeManager.h"
#include "court/actions/CardDraws.h"
#include "court/actions/GameQueries.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/Node.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"
#include "presentation/camera/CameraParentController.h"
#include "presentation/notifications/NotificationManager.h"
#include "presentation/popup/PopUpManager.h"
#include "presentation/viewbar/SwitchButtonHandler.h"

namespace {

using game_queries::Game;
using game_queries::InState;
using game_queries::Tree;

// Serves both as the routine's wait and as the time credited per tick; the two must stay equal for
// the counters to measure seconds.
constexpr float kRoutineStep = 0.2f;
constexpr float kEntryLead = 1.5f;     // a card follows this many seconds after a view is entered
// Used in place of kEntryLead, so the player has 4 seconds with the land in view before a timed
// card can come.
constexpr float kWarningLandLead = 4;  // the map waits longer when it shows a land that needs a landlord
constexpr float kKingSelectionDelay = 0.1f;

void StopGameTime() {
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->StopTime();
}

}  // namespace

// ---- lifecycle ----

void ActionManager::OnEnable() {
  // A duplicate instance must not listen, or one camera arrival would be handled twice.
  if (IsDuplicate()) return;
  CameraParentController::OnObjectFocused->Add<&ActionManager::OnCameraFocused>(this);
}

void ActionManager::OnDisable() {
  CameraParentController::OnObjectFocused->Remove<&ActionManager::OnCameraFocused>(this);
}

void ActionManager::OnStart() {
  if (IsDuplicate()) return;
  _availableActionType = {ActionType::ECONOMY, ActionType::POPULATION, ActionType::HAPPINESS,
                          ActionType::SPECIAL};
  // The tree counter starts part of the way in, so the first tree card comes 4 seconds sooner than
  // a full interval.
  _timeCounter = 4;
  IMapTutorialManager::OnMapAttackTutorialStart->Add<&ActionManager::OnMapAttackTutorialStart>(this);
  IMapTutorialManager::OnMapAttackTutorialEnd->Add<&ActionManager::OnMapAttackTutorialEnd>(this);
  // The Brightwind move tutorial shares the handlers of the attack tutorial, so both hold the map
  // in the same way.
  IMapTutorialManager::OnBrightwindMoveTutorialStart->Add<&ActionManager::OnMapAttackTutorialStart>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialEnd->Add<&ActionManager::OnMapAttackTutorialEnd>(this);
  OnActionPopUpSequenceStart->Add<&ActionManager::OnActionPopUpSequenceStartBehaviour>(this);
  OnActionPopUpSequenceEnd->Add<&ActionManager::OnActionPopUpSequenceEndBehaviour>(this);
  // Remembers that the handlers were added, so that OnDestroy removes them only from an instance
  // that got this far; a duplicate returns above and leaves it unset.
  _subscribed = true;
  _tickRoutine = StartRoutine(TickRoutine());
}

void ActionManager::OnDestroy() {
  if (_subscribed) {
    IMapTutorialManager::OnMapAttackTutorialStart->Remove<&ActionManager::OnMapAttackTutorialStart>(this);
    IMapTutorialManager::OnMapAttackTutorialEnd->Remove<&ActionManager::OnMapAttackTutorialEnd>(this);
    IMapTutorialManager::OnBrightwindMoveTutorialStart->Remove<&ActionManager::OnMapAttackTutorialStart>(
        this);
    IMapTutorialManager::OnBrightwindMoveTutorialEnd->Remove<&ActionManager::OnMapAttackTutorialEnd>(this);
    OnActionPopUpSequenceStart->Remove<&ActionManager::OnActionPopUpSequenceStartBehaviour>(this);
    OnActionPopUpSequenceEnd->Remove<&ActionManager::OnActionPopUpSequenceEndBehaviour>(this);
    _subscribed = false;
  }
  Singleton<ActionManager>::OnDestroy();
}

void ActionManager::OnAppQuit() {
  // A partner that the open marriage card made for its member is not kept.
  const ActionSO* card = SelectedAction.get();
  Character* partner = _createdPartner.Get();
  if (IsPopUpOpen() && card && card->TYPE == ActionType::MARRIAGE && partner) {
    // The node has to go before the save below, or the saved game would be written with the
    // partner still in the tree.
    if (Node* node = partner->_node.Get())
      if (FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance()) saves->RemoveNode(*node);
    if (SaveLoadController* saver = SaveLoadController::RegisteredInstance()) saver->SaveGameData();
  }
}

// ---- the tick ----

eng::Routine ActionManager::TickRoutine() {
  for (;;) {
    // An open pop-up skips the tick but not the wait, so the routine keeps running and the
    // counters stand still until the pop-up closes.
    if (useCoroutine && !PopUpQuery::IsPopUpActive()) Tick(kRoutineStep);
    co_await eng::WaitSeconds(kRoutineStep);
  }
}

void ActionManager::OnUpdate() {
  // The frame update and the routine are alternatives chosen by useCoroutine; if both ticked,
  // every counter would run too fast.
  if (IsDuplicate() || useCoroutine || PopUpQuery::IsPopUpActive()) return;
  Tick(eng::Engine::Current().Clock().DeltaTime());
}

void ActionManager::Tick(float step) {
  if (PopUpQuery::IsPopUpActive()) return;
  if (InState(GameStates::TREE_VIEW))
    TreeViewTick(step);
  else if (InState(GameStates::MAP_VIEW))
    MapViewTick(step);
  else if (InState(GameStates::TYCOON))
    TycoonViewTick(step);
}

void ActionManager::TreeViewTick(float step) {
  const TimeManager* time = TimeManager::RegisteredInstance();
  // While game time is stopped the tree counter does not advance and queued cards wait too. This
  // is why the tree paths stop time only after a card was really prepared.
  if (!time || !time->IsTimeActive()) return;
  _timeCounter += step;
  // A queued card ignores the threshold and is shown on the next tick.
  if (!ActionQueueTree.empty()) return ShowQueuedTreeAction();
  // The raid check comes first and resets the counter itself when it raises a card. When it
  // returns false, the timed card takes the turn in the same tick.
  if (_timeCounter >= _eventRaiseThreshold && !CheckRaidEvent()) RaiseTimedAction(false);
}

void ActionManager::MapViewTick(float step) {
  // Each guard from here to the manual pause returns before the map counter advances, so time
  // spent in a tutorial or a pause does not build up into an immediate card.
  if (const IMapTutorialManager* tutorials = IMapTutorialManager::Current();
      tutorials && tutorials->IsTutorialActive())
    return;
  if (_isMapTutorialActive) return;
  if (const IMapAreaController* areas = IMapAreaController::Current()) {
    const eng::SceneObject* arrow = areas->GetActiveTutorialArrow();
    if (arrow && arrow->ActiveInHierarchy()) return;
  }
  if (const IMapTimeHandler* pause = IMapTimeHandler::Current(); pause && pause->ManualTimeStop()) return;
  _mapTimeCounter += step;
  _resourceTimer += eng::Engine::Current().Clock().DeltaTime();
  if (_resourceTimer >= 1) {
    OnMapResourceGeneration->Raise();
    _resourceTimer = 0;
  }
  if (!ActionQueueMap.empty()) return ShowQueuedMapAction();
  if (_mapTimeCounter >= _eventRaiseThreshold && !CheckRaidEvent()) RaiseTimedMapAction();
}

void ActionManager::TycoonViewTick(float step) {
  const GameData* game = Game();
  // The village raises no cards, queued ones included, until its tutorial steps are completed.
  if (!game || !game->Tutorial || !game->Tutorial->TycoonStepsCompleted) return;
  _tycoonTimeCounter += step;
  if (!ActionQueueTycoon.empty()) return ShowQueuedTycoonAction();
  // The village has its own interval from the saved time data, or 120 seconds without it, while
  // tree and map share _eventRaiseThreshold.
  const float interval = game->Time ? game->Time->TycoonEventRaiseTime : 120.0f;
  if (_tycoonTimeCounter >= interval && !CheckRaidEvent()) RaiseTimedAction(true);
}

// ---- raid card ----

bool ActionManager::CheckRaidEvent() {
  GameData* game = Game();
  if (_raidEventFrequency <= 0 || RaidEventActionList.empty() || !game || !game->Tutorial ||
      !game->Tutorial->IsDiceRollActive)
    return false;
  // The land level selects the data row: level 3 reads RvQuestionPosition_3. Without map data
  // level 1 is assumed, and a missing row counts as 0, which means no raid card.
  const int landLevel = game->Map ? static_cast<int>(game->Map->CurrentLandLevel) : 1;
  const DataManager* data = DataManager::Instance();
  const auto row = data ? data->GetIntData("RvQuestionPosition_" + std::to_string(landLevel)) : nullptr;
  const int n = row ? row->Value : 0;
  _raidEventFrequency = n;
  // A raid card is due when the number of cards so far is a positive multiple of n: with n = 5 at
  // 5 and 10, but not at 0 or 7. The count is read before this card is added to it.
  if (game->ActionCount <= 0 || n == 0 || game->ActionCount % n != 0) return false;

  ActionContainer* entry = CardDraws::GetRandomAction(RaidEventActionList, CardDraws::RandomActionLevel());
  if (!entry || !entry->Action) {
    eng::Log::Warning("Could not find a valid raid action to trigger.", this);
    return false;
  }
  entry->IsPassive = true;
  SelectedAction = entry->Action;
  Character* king = Tree() ? Tree()->GetKingCharacter() : nullptr;
  // A living king is preferred; without one, any character GetRandomCharacter offers takes the
  // card.
  Character* subject = king && !king->IsDead ? king : GetRandomCharacter(false);
  if (!subject) {
    eng::Log::Error("Raid Event: Could not find any living character to target.", this);
    return false;
  }
  SelectedCharacter = subject;
  // Raised only once both card and subject are known, so the failing returns above leave no
  // sequence open.
  OnActionPopUpSequenceStart->Raise();
  if (InState(GameStates::MAP_VIEW)) {
    _mapTimeCounter = 0;
    const ILandManager* lands = ILandManager::Current();
    ILand* last = lands ? lands->GetLastOwnedLand() : nullptr;
    // Without an owned land the card is shown where the camera is.
    PrepareAndShowAction(last ? &last->GetEffectTransform() : nullptr);
  } else if (InState(GameStates::TYCOON)) {
    _tycoonTimeCounter = 0;
    PrepareAndShowTycoonAction();
  } else {
    // Any view other than map or village counts as the tree here. Its clock stops only if the card
    // could be prepared; otherwise the ticks would halt with no card on screen.
    _timeCounter = 0;
    if (PrepareAndShowAction(&subject->GetTransform()) && InState(GameStates::TREE_VIEW)) StopGameTime();
  }
  return true;
}

// ---- queued cards ----

void ActionManager::ShowQueuedTreeAction() {
  _timeCounter = 0;
  while (!ActionQueueTree.empty()) {
    // Copied, because pop destroys the element that front refers to.
    TreeQueueContainer entry = ActionQueueTree.front();
    ActionQueueTree.pop();
    Character* member = entry.Character.Get();
    if (!member || !entry.Action) {
      eng::Log::Warning("ActionManager: a queued family card without its member or card is dropped.", this);
      continue;
    }
    // A member can die between the queueing of the card and its turn, and must not die a second
    // time.
    if (entry.Action->TYPE == ActionType::DEATH && member->IsDead) {
      eng::Log::Warning(
          "ActionManager: a queued death card of " + member->Name + ", who has already died, is dropped.",
          this);
      continue;
    }
    SelectedCharacter = member;
    SelectedAction = entry.Action;
    OnActionPopUpSequenceStart->Raise();
    if (PrepareAndShowAction(&member->GetTransform()) && InState(GameStates::TREE_VIEW)) StopGameTime();
    // One card per call; the rest of the queue waits for later ticks. The loop goes round again
    // only after dropping an entry.
    return;
  }
}

void ActionManager::ShowQueuedMapAction() {
  _mapTimeCounter = 0;
  while (!ActionQueueMap.empty()) {
    MapQueueContainer entry = ActionQueueMap.front();
    ActionQueueMap.pop();
    // Map cards are queued with a land but no character, so the subject is found now: the king, or
    // else the first of the members with the lowest action count.
    Character* subject = Tree() ? Tree()->GetKingCharacter() : nullptr;
    if (!subject && Tree()) {
      const std::vector<Character*> lowest = Tree()->GetLowestActionCountCharacters();
      if (!lowest.empty()) subject = lowest.front();
    }
    if (!subject) {
      eng::Log::Warning("ActionManager: a queued map card finds no king and no living member and is dropped.",
                        this);
      continue;
    }
    SelectedCharacter = subject;
    SelectedLand = entry.Land;
    SelectedAction = entry.Action;
    OnActionPopUpSequenceStart->Raise();
    // The land may be gone by now; the card is still shown, with no camera move.
    ILand* land = entry.Land.Get();
    PrepareAndShowAction(land ? &land->GetEffectTransform() : nullptr);
    return;
  }
}

void ActionManager::ShowQueuedTycoonAction() {
  _tycoonTimeCounter = 0;
  while (!ActionQueueTycoon.empty()) {
    TreeQueueContainer entry = ActionQueueTycoon.front();
    ActionQueueTycoon.pop();
    Character* member = entry.Character.Get();
    // The village's cards are the ruler's: one queued for a ruler who has
    // died since goes to the ruler of today.
    if (member && member->IsDead) member = Tree() ? Tree()->GetKingCharacter() : nullptr;
    if (!member || !entry.Action) {
      eng::Log::Warning("ActionManager: a queued village card without its member or card is dropped.", this);
      continue;
    }
    SelectedCharacter = member;
    SelectedAction = entry.Action;
    OnActionPopUpSequenceStart->Raise();
    // The entry is already popped, so a card that cannot be prepared is not tried again, and its
    // building is not focused.
    if (!PrepareAndShowTycoonAction()) return;
    // The queue holds a plain component, which may have been destroyed or may not be a village
    // building. In either case the card stays open and only the focus is skipped.
    if (eng::Component* building = entry.SelectedBuilding.Get())
      if (auto* village = dynamic_cast<IVillageBuilding*>(building))
        if (IBuildingManager* buildings = IBuildingManager::Current())
          buildings->FocusBuilding(*village, 0.3f, true);
    return;
  }
}

// ---- timed card ----

void ActionManager::RaiseTimedAction(bool tycoon) {
  (tycoon ? _tycoonTimeCounter : _timeCounter) = 0;
  SelectCharacterForAction();
  Character* member = SelectedCharacter.Get();
  // The counter is already back at 0, so with nobody to choose the next attempt comes a full
  // interval later. No sequence has started yet, so none has to be ended.
  if (!member) return;
  // The sequence starts before the card is chosen: a card that cannot be
  // chosen ends it again, so that no flow stays held.
  OnActionPopUpSequenceStart->Raise();
  GameData* game = Game();
  // The first tree cards follow a fixed list indexed by the action count: with three entries,
  // counts 0, 1 and 2 take them in order, and from 3 on the choice is by probability. Village
  // cards do not use the list.
  if (!tycoon && game && game->ActionCount < static_cast<int>(SettledList.size())) {
    // A reference, so that the passive mark is kept in the list and not on a copy.
    ActionContainer& entry = SettledList[static_cast<std::size_t>(game->ActionCount)];
    entry.IsPassive = true;
    SelectedAction = entry.Action;
  } else if (tycoon) {
    SelectTycoonActionByProbability();
  } else {
    SelectTreeActionByProbability();
  }
  if (!SelectedAction) {
    eng::Log::Error("ActionManager: no card could be chosen for " + member->Name + "; the card is skipped.",
                    this);
    // Lowers the transaction flag that the start event raised above.
    OnActionPopUpSequenceEnd->Raise();
    return;
  }
  if (tycoon) {
    PrepareAndShowTycoonAction();
    return;
  }
  // The card focuses on its member, and the clock stops only when the card was prepared.
  if (PrepareAndShowAction(&member->GetTransform()) && InState(GameStates::TREE_VIEW)) StopGameTime();
}

// ---- counted show ----

namespace {

// Runs for each card before its UI is prepared, so a card whose preparation then fails has been
// counted as well. The level stage goes back to 1 for the new card.
void CountCard() {
  GameData* game = Game();
  if (!game) return;
  if (game->Map) game->Map->SetAIProgression();
  game->IncreaseActionCount();
  game->ActionLevelStage = 1;
}

}  // namespace

// Returns false when the UI could not be prepared; the count and PreviousAction have changed by
// then. True does not mean that the pop-up is open, as it may still be waiting for the camera. A
// null target opens it without a camera move.
bool ActionManager::PrepareAndShowAction(eng::Transform* focusTarget) {
  CountCard();
  PreviousAction = SelectedAction;
  if (!PrepareNewCardUI()) return false;
  FocusCamera(focusTarget);
  return true;
}

bool ActionManager::PrepareAndShowTycoonAction() {
  CountCard();
  PreviousAction = SelectedAction;
  if (!PrepareNewCardUI()) return false;
  // The village needs no camera arrival: the pop-up opens within this call, and a building is
  // focused afterwards by the queue path.
  ShowActionPopUp();
  return true;
}

void ActionManager::FocusCamera(eng::Transform* target) {
  if (!target) return ShowActionPopUp();
  if (Camera.FocusOnObject) {
    // Set before the move starts, because the rig may report its arrival inside the call. Set
    // afterwards, that arrival would be taken for a close-up outside a card and the pop-up would
    // never open.
    _awaitingCamera = true;
    return Camera.FocusOnObject(*target);
  }
  // With no camera move installed, the flow goes on as if the camera had arrived.
  CharacterSelectionEffect();
}

void ActionManager::OnCameraFocused() {
  if (_awaitingCamera) {
    // Cleared before the effect runs, so that one focus move opens one card and a later arrival
    // takes the path below.
    _awaitingCamera = false;
    return CharacterSelectionEffect();
  }
  // A ruler's or a land's close-up outside a card: nothing opens, and the
  // camera is the player's again.
  if (Camera.AllowCameraMove) Camera.AllowCameraMove();
}

eng::Transform* ActionManager::SubjectTransform() const {
  Character* member = SelectedCharacter.Get();
  return member ? &member->GetTransform() : nullptr;
}

// ---- sequence flag ----

void ActionManager::OnActionPopUpSequenceStartBehaviour() {
  *PopUpManager::IsTransactionActive = true;
}

// The flag is a plain bool, not a count: a single end clears it however many starts came before.
void ActionManager::OnActionPopUpSequenceEndBehaviour() {
  *PopUpManager::IsTransactionActive = false;
}

// ---- entering a view ----

void ActionManager::OnTreeState() {
  // Whatever time had built up, a timed card comes no sooner than 1.5 seconds after entry: with a
  // threshold of 10, a counter of 12 drops to 8.5 and one of 3 stays. std::clamp needs the
  // threshold to be at least kEntryLead.
  _timeCounter = std::clamp(_timeCounter, 0.0f, _eventRaiseThreshold - kEntryLead);
  if (!Tree() || !Tree()->GetKingCharacter()) {
    eng::tw::After(
        *this, kKingSelectionDelay, [this] { RaiseKingSelectionAction(); }, eng::TimeMode::Scaled);
  }
  const NotificationManager* dots = NotificationManager::RegisteredInstance();
  // With a tree notification showing and nothing queued, the counter jumps ahead so that the
  // announced card comes in 1.5 seconds. A queued card needs no jump, as the next tick shows it.
  // SwitchedActivated suppresses the jump for one entry and is then reset.
  if (dots && dots->IsTreeNotificationActive() && ActionQueueTree.empty() &&
      !*SwitchButtonHandler::SwitchedActivated)
    _timeCounter = _eventRaiseThreshold - kEntryLead;
  *SwitchButtonHandler::SwitchedActivated = false;
}

void ActionManager::OnMapState() {
  NotificationManager* dots = NotificationManager::RegisteredInstance();
  if (dots && dots->IsMapNotificationActive() && ActionQueueMap.empty() &&
      !*SwitchButtonHandler::SwitchedActivated) {
    const IMapAreaController* areas = IMapAreaController::Current();
    const eng::SceneObject* arrow = areas ? areas->GetActiveTutorialArrow() : nullptr;
    if (arrow && arrow->ActiveInHierarchy()) {
      // A map step waits for the player.
    } else if (MissionPriority) {
      // The priority is used up by this entry: it clears the notification without bringing a card
      // closer, and the next entry is handled normally.
      MissionPriority = false;
      dots->ResetMapNotification();
    } else {
      ILand* warned = nullptr;
      if (const ILandManager* lands = ILandManager::Current())
        for (ILand* land : lands->GetLandList(KingdomFamily::DERADUR))
          if (land && land->IsWarningShown()) {
            // The first warned land in list order is enough, as the camera can show only one.
            warned = land;
            break;
          }
      if (warned) {
        _mapTimeCounter = _eventRaiseThreshold - kWarningLandLead;
        const eng::Vec3 p = warned->GetTransform().Position();
        // Only the ground position is remembered; the height is set to 0.
        if (Camera.SetCachedPositionForState)
          Camera.SetCachedPositionForState(GameStates::MAP_VIEW, {p.x, 0, p.z});
        // The land could be destroyed during the half second, so the delayed call holds a
        // reference it can check instead of the raw pointer.
        eng::Ref<ILand> ref(warned);
        eng::tw::After(
            *this, 0.5f,
            [ref] {
              if (NotificationManager* n = NotificationManager::RegisteredInstance())
                n->ResetMapNotification();
              if (ILand* land = ref.Get()) land->ApplyCanvasEffect();
            },
            eng::TimeMode::Scaled);
      } else {
        _mapTimeCounter = _eventRaiseThreshold - kEntryLead;
      }
    }
  }
  *SwitchButtonHandler::SwitchedActivated = false;
}

void ActionManager::OnTycoonState() {
  const NotificationManager* dots = NotificationManager::RegisteredInstance();
  const GameData* game = Game();
  if (!dots || !dots->IsTycoonNotificationActive() || !game || !game->Tutorial ||
      !game->Tutorial->MissionsActivated)
    return;
  // A mission on display takes precedence over a new card: its tabs are highlighted and the
  // village counter is left alone.
  if (const IMissionManager* missions = IMissionManager::Current();
      missions && missions->IsCurrentMissionShown()) {
    eng::tw::After(
        *this, 0.4f,
        [this] {
          // Checked when the delay ends, since a pop-up may have opened in those 0.4 seconds.
          if (!PopUpQuery::IsPopUpActive()) HighlightMissionTabs();
        },
        eng::TimeMode::Scaled);
  } else if (ActionQueueTycoon.empty()) {
    const float interval = game->Time ? game->Time->TycoonEventRaiseTime : 120.0f;
    // With the default interval of 120 the counter becomes 118.5, so a card is due 1.5 seconds
    // after entry.
    _tycoonTimeCounter = interval - kEntryLead;
  }
}

void ActionManager::OnGameStateChange(GameStates state) {
  // The badge is visible in the map view only; every other state hides it.
  if (eng::SceneObject* badge = _kingdomIcon.Get()) badge->SetActive(state == GameStates::MAP_VIEW);
}
