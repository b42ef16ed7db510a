#pragma once
// The view bar: five buttons at the bottom of the screen that switch between
// the world map, the family tree, the administration, the village and the
// dice board. A switch is refused while a pop-up is open (except by the
// village button, and unless a view-unlock tutorial runs), while the dice
// roll, in the level-fail screen and for the current view's own button. The
// bar greys itself out during decision card sequences, tutorials and the
// land-taken panel and comes back by the saved unlocks afterwards; entering a
// view records the game type of the save's progress data. The first visit of
// the village at the very start of its tutorial puts the village camera over
// the Farm.
//
// The court's events reach the bar through the handlers OnCardSequenceStart
// and friends, which the court's builder subscribes; they act only while the
// bar is enabled.
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "presentation/viewbar/SelectionAreaSingleItem.h"

class SelectionAreaController : public GameStateDependency {
 public:
  eng::Ref<SelectionAreaSingleItem> mapStateButton;
  eng::Ref<SelectionAreaSingleItem> administrativeButton;
  eng::Ref<SelectionAreaSingleItem> treeStateButton;
  eng::Ref<SelectionAreaSingleItem> tycoonStateButton;
  eng::Ref<SelectionAreaSingleItem> diceStateButton;
  bool isDiceRolling = false;

  // The five buttons' operations.
  void SetMapViewState();
  void SetTreeViewState();
  void SetAdministrativeViewState();
  void SeRoyalDiceViewState();
  void SetTycoonViewState();

  void DisableAllButtons();
  void EnableButtonsByState();
  void CheckAllLockStates();
  void SetAllButtonsToDefault();
  void ActiveButton(SelectionAreaSingleItem* button, GameStates state);

  // Handlers of the court's events: a decision card sequence starts and ends;
  // the must-choose-a-king prompt opens and closes.
  void OnCardSequenceStart() { DisableWhileEnabled(); }
  void OnCardSequenceEnd() { EnableWhileEnabled(); }
  void OnForceKingUIOpened() { DisableWhileEnabled(); }
  void OnForceKingUIClosed() { EnableWhileEnabled(); }

  void OnMapUnlocked() { EnableWhileEnabled(); }
  void OnAdministrativeUnlocked() { EnableWhileEnabled(); }
  void OnTycoonUnlocked() { EnableWhileEnabled(); }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnStateChangeTreeViewCallback() override;
  void OnStateChangeMapView() override;
  void OnStateChangeAdministrativeView() override;
  void OnStateChangeTycoon() override;
  void OnStateChangeRollDice() override;

 private:
  void DisableWhileEnabled() {
    if (IsActiveAndEnabled()) DisableAllButtons();
  }
  void EnableWhileEnabled() {
    if (IsActiveAndEnabled()) EnableButtonsByState();
  }
  void OnDiceRollStarted() { isDiceRolling = true; }
  void OnDiceRollEnded() { isDiceRolling = false; }
  // The pop-up rule and the dice roll, and the current state is neither the
  // target nor LEVEL_FAIL.
  bool CanSwitch(GameStates target, bool popUpsHold) const;
  void Enter(GameStates state, const char* gameType);
  void PrepareTycoonFirstVisit();
  void Subscribe(bool on);
};
