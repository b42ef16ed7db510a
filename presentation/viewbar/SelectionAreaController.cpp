/*
 * Guards and carries out view switches, and keeps the bar's buttons in step with the saved
 * unlocks. A button's operation asks CanSwitch and then calls Enter, which changes the state; the
 * state callbacks mark the current view's button through ActiveButton. Being clickable and looking
 * locked are separate traits of a button: DisableAllButtons changes only the first, while
 * EnableButtonsByState refreshes both. Dice events are followed from creation to destruction, the
 * tutorial, land and unlock events only while the bar is enabled.
 */
#include "presentation/viewbar/SelectionAreaController.h"

#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/IDiceController.h"
#include "core/neighbours/ILandTakenInfoPanelHandler.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IMinisterTutorialManager.h"
#include "core/neighbours/IOutOfDiceUIController.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/IResourceTutorialManager.h"
#include "core/neighbours/IStateTutorialManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/popup/PopUpManager.h"

namespace {

// Null without a save or without tutorial data. Most callers then leave the buttons as they are,
// but the tree view treats it as an unfinished resource tutorial.
TutorialData* Tutorial() {
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Tutorial ? game->Tutorial.get() : nullptr;
}

GameStates CurrentState() {
  const GameStateManager* states = GameStateManager::Instance();
  // The fallback cannot let a switch through, because CanSwitch also requires the manager itself.
  return states ? states->GetCurrentGameState() : GameStates::MAIN_MENU;
}

void Interactable(const eng::Ref<SelectionAreaSingleItem>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

bool SelectionAreaController::CanSwitch(GameStates target, bool popUpsHold) const {
  if (popUpsHold) {
    const PopUpManager* popUps = PopUpManager::RegisteredInstance();
    const IStateTutorialManager* unlockTutorial = IStateTutorialManager::Current();
    // An open pop-up blocks the switch unless an unlock tutorial is running, which needs the
    // player to reach the new view. Without a pop-up manager nothing is held back.
    if (popUps && popUps->IsPopUpActive() && !(unlockTutorial && unlockTutorial->IsTutorialActive()))
      return false;
  }
  if (isDiceRolling) return false;
  const GameStates current = CurrentState();
  // The manager is tested here because Enter uses it without a check of its own.
  return current != target && current != GameStates::LEVEL_FAIL && GameStateManager::Instance();
}

// Call only after CanSwitch has returned true. A null gameType changes the state and leaves both
// the saved game type and the timers event alone.
void SelectionAreaController::Enter(GameStates state, const char* gameType) {
  GameStateManager::Instance()->ChangeState(state);
  if (!gameType) return;
  const auto& game = GlobalVariables::GameData.Get();
  if (game && game->progressData) game->progressData->game_type = std::string(gameType);
  // Raised after the game type is stored, so listeners find the new one; it is raised without a
  // save as well.
  GameProgressData::OnAllTimersUpdated();
}

void SelectionAreaController::SetMapViewState() {
  if (CanSwitch(GameStates::MAP_VIEW, true)) Enter(GameStates::MAP_VIEW, "map");
}

void SelectionAreaController::SetTreeViewState() {
  if (CanSwitch(GameStates::TREE_VIEW, true)) Enter(GameStates::TREE_VIEW, "tree");
}

void SelectionAreaController::SetAdministrativeViewState() {
  if (CanSwitch(GameStates::ADMINISTRATIVE_VIEW, true))
    Enter(GameStates::ADMINISTRATIVE_VIEW, "administrative");
}

void SelectionAreaController::SeRoyalDiceViewState() {
  // The dice board writes its own game type.
  if (CanSwitch(GameStates::ROLL_DICE, true)) Enter(GameStates::ROLL_DICE, nullptr);
}

void SelectionAreaController::SetTycoonViewState() {
  if (!CanSwitch(GameStates::TYCOON, false)) return;
  // Runs after the switch is granted but before the state changes, so a refused click has no
  // effect on the camera or the mission count.
  PrepareTycoonFirstVisit();
  Enter(GameStates::TYCOON, "tycoon");
}

// Acts only while the tutorial stands on its start step, the saved TycoonStep is 0 and the
// tutorial is not bypassed. Once any of these fails, later visits leave the camera data as it is.
void SelectionAreaController::PrepareTycoonFirstVisit() {
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  const ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  TutorialData* saved = Tutorial();
  if (!tutorial || !steps || !saved) return;
  const ITutorialSubstep* start = steps->TycoonStartSubStep();
  // A missing start step is ruled out first, since a null current step would otherwise compare
  // equal to it.
  if (!start || tutorial->GetCurrentSubStep() != start || saved->TycoonStep != 0 ||
      tutorial->BypassTutorial())
    return;
  IBuildingFinder* finder = IBuildingFinder::Current();
  IVillageBuilding* farm = finder ? finder->GetBuildingByType(BuildingType::Farm) : nullptr;
  CameraManager* camera = CameraManager::Instance();
  if (farm && camera && camera->CameraParentController) {
    const eng::Vec3 at = farm->Position();
    // The height is dropped: a Farm at (12, 3, -7) gives the point (12, 0, -7).
    camera->CameraParentController->UpdateTycoonStateData({at.x, 0, at.z}, 0);
  }
  const auto& game = GlobalVariables::GameData.Get();
  // Done even when the Farm or the camera was not found.
  if (game && game->Mission) game->Mission->CompleteMissionCount = 0;
}

// Takes away clicks only; lock symbols, backgrounds and icons stay as they are.
void SelectionAreaController::DisableAllButtons() {
  for (const auto* button :
       {&mapStateButton, &administrativeButton, &treeStateButton, &tycoonStateButton, &diceStateButton})
    Interactable(*button, false);
}

void SelectionAreaController::EnableButtonsByState() {
  // Comes first because it runs the population manager's unlock check, and the flags read below
  // should reflect its result.
  CheckAllLockStates();
  const TutorialData* saved = Tutorial();
  if (!saved) return;
  // Unlike the other four, this button is never switched off here: until the resource tutorial is
  // completed it keeps its present setting. Its icon is set here because CheckAllLockStates leaves
  // the tree button out.
  if (saved->IsResourceTutorialCompleted && treeStateButton) {
    treeStateButton->UpdateIcon(true);
    treeStateButton->SetInteractable(true);
  }
  Interactable(mapStateButton, saved->IsMapActive);
  Interactable(diceStateButton, saved->IsDiceRollActive);
  Interactable(tycoonStateButton, saved->IsTycoonActive);
  Interactable(administrativeButton, saved->IsAdministrativeActive);
}

// Safe to repeat for the saved flags, but each unlocked button raises its OnUnlock event on every
// call.
void SelectionAreaController::CheckAllLockStates() {
  if (IPopulationManager* population = IPopulationManager::Current()) population->CheckUnlockStages();
  const TutorialData* saved = Tutorial();
  if (!saved) return;
  if (mapStateButton) mapStateButton->UpdateButtonLockState(saved->IsMapActive);
  if (administrativeButton) administrativeButton->UpdateButtonLockState(saved->IsAdministrativeActive);
  if (tycoonStateButton) tycoonStateButton->UpdateButtonLockState(saved->IsTycoonActive);
  if (diceStateButton) diceStateButton->UpdateButtonLockState(saved->IsDiceRollActive);
}

// Writes the unlock thresholds and returns every button to its resting look. That look replaces
// the locked background too, so CheckAllLockStates has to follow, as it does in ActiveButton.
void SelectionAreaController::SetAllButtonsToDefault() {
  if (const TutorialData* saved = Tutorial()) {
    if (mapStateButton) mapStateButton->UpdateLockText(Utility::FormatCash(saved->MapActiveLimit));
    if (tycoonStateButton) tycoonStateButton->UpdateLockText(Utility::FormatCash(saved->TycoonActiveLimit));
    if (administrativeButton)
      administrativeButton->UpdateLockText(Utility::FormatCash(saved->AdministrativeActiveLimit));
  }
  if (diceStateButton) {
    const IPopulationManager* population = IPopulationManager::Current();
    // The dice threshold comes from the population manager, not the save, and reads as 0 without
    // one.
    diceStateButton->UpdateLockText(Utility::FormatCash(population ? population->DiceUnlockPopulation() : 0));
  }
  for (const auto* button :
       {&mapStateButton, &administrativeButton, &tycoonStateButton, &treeStateButton, &diceStateButton})
    if (*button) (*button)->ResetButtonVisuals();
}

// The order matters: the reset clears the previous highlight, the chosen button is then lifted,
// and the lock check comes last to restore the locked backgrounds. That check keeps the selected
// background of an unlocked button, so the new highlight survives it.
void SelectionAreaController::ActiveButton(SelectionAreaSingleItem* button, GameStates state) {
  SetAllButtonsToDefault();
  if (button) button->SetActiveButton();
  if (state != GameStates::ROLL_DICE)
    if (IOutOfDiceUIController* outOfDice = IOutOfDiceUIController::Current()) outOfDice->HideAll();
  CheckAllLockStates();
}

void SelectionAreaController::OnStateChangeTreeViewCallback() {
  ActiveButton(treeStateButton.Get(), GameStates::TREE_VIEW);
  const TutorialData* saved = Tutorial();
  // Holds the player in the family tree until the resource tutorial is done; its end event then
  // calls EnableButtonsByState.
  if (!saved || !saved->IsResourceTutorialCompleted) DisableAllButtons();
}

void SelectionAreaController::OnStateChangeMapView() {
  ActiveButton(mapStateButton.Get(), GameStates::MAP_VIEW);
}

void SelectionAreaController::OnStateChangeAdministrativeView() {
  ActiveButton(administrativeButton.Get(), GameStates::ADMINISTRATIVE_VIEW);
}

void SelectionAreaController::OnStateChangeTycoon() {
  ActiveButton(tycoonStateButton.Get(), GameStates::TYCOON);
}

void SelectionAreaController::OnStateChangeRollDice() {
  ActiveButton(diceStateButton.Get(), GameStates::ROLL_DICE);
}

// Bound here and not in OnEnable, so isDiceRolling stays right when a roll starts or ends while
// the bar is disabled.
void SelectionAreaController::OnCreate() {
  IDiceController::OnDiceRollStarted->Add<&SelectionAreaController::OnDiceRollStarted>(this);
  IDiceController::OnDiceRollEnded->Add<&SelectionAreaController::OnDiceRollEnded>(this);
}

void SelectionAreaController::OnStart() {
  GameStateDependency::OnStart();
  // Needed before the refresh, which leaves the tree button alone until its tutorial is completed
  // and every button's clicks alone without tutorial data.
  DisableAllButtons();
  EnableButtonsByState();
}

void SelectionAreaController::OnEnable() {
  Subscribe(true);
}

void SelectionAreaController::OnDisable() {
  Subscribe(false);
}

void SelectionAreaController::OnDestroy() {
  GameStateDependency::OnDestroy();
  IDiceController::OnDiceRollStarted->Remove<&SelectionAreaController::OnDiceRollStarted>(this);
  IDiceController::OnDiceRollEnded->Remove<&SelectionAreaController::OnDiceRollEnded>(this);
}

void SelectionAreaController::Subscribe(bool on) {
  using C = SelectionAreaController;
  // One list serves both directions, so whatever OnEnable adds OnDisable removes. The handler is a
  // template argument, which is why the calls below name operator() explicitly.
  const auto bind = [ this, on ]<auto Method>(eng::Event<> & event) {
    if (on)
      event.Add<Method>(this);
    else
      event.Remove<Method>(this);
  };
  bind.template operator()<&C::DisableAllButtons>(*IMinisterTutorialManager::OnMinisterTutorialStart);
  bind.template operator()<&C::EnableButtonsByState>(*IMinisterTutorialManager::OnMinisterTutorialEnd);
  bind.template operator()<&C::DisableAllButtons>(*IMapTutorialManager::OnMapTutorialStart);
  bind.template operator()<&C::DisableAllButtons>(*IMapTutorialManager::OnMapTycoonTutorialStart);
  bind.template operator()<&C::DisableAllButtons>(*IMapTutorialManager::OnBrightwindMoveTutorialStart);
  bind.template operator()<&C::EnableButtonsByState>(*IMapTutorialManager::OnBrightwindMoveTutorialEnd);
  bind.template operator()<&C::DisableAllButtons>(*IMapTutorialManager::OnMapAttackTutorialStart);
  bind.template operator()<&C::EnableButtonsByState>(*IMapTutorialManager::OnMapAttackTutorialEnd);
  // Has no start partner here; the tree view callback does the disabling while this tutorial is
  // unfinished.
  bind.template operator()<&C::EnableButtonsByState>(*IResourceTutorialManager::OnResourceTutorialEnd);
  bind.template operator()<&C::DisableAllButtons>(*ITycoonTutorialManager::OnTutorialShown);
  bind.template operator()<&C::EnableButtonsByState>(*ITycoonTutorialManager::OnTutorialHidden);
  bind.template operator()<&C::DisableAllButtons>(*ILandTakenInfoPanelHandler::LandInfoActivated);
  bind.template operator()<&C::EnableButtonsByState>(*ILandTakenInfoPanelHandler::LandInfoCompleted);
  bind.template operator()<&C::OnMapUnlocked>(*IPopulationManager::OnMapActive);
  bind.template operator()<&C::OnAdministrativeUnlocked>(*IPopulationManager::OnAdministrativeActive);
  bind.template operator()<&C::OnTycoonUnlocked>(*IPopulationManager::OnTycoonActive);
}
