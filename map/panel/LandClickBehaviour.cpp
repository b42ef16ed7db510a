/*
 * Routes a tap on a land tile to the castle page, the land panel or a waiting spin action.
 * OnCreate finds the tile and binds the button, OnStart subscribes to the tutorial events that
 * lock and unlock that button, and OnClick picks the destination from the game state, the
 * transaction flag, the land's owner and the remote config.
 */
#include "map/panel/LandClickBehaviour.h"

#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/ISpinTransactionManager.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/tween/Tw.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"
#include "map/panel/LandPanelHandler.h"
#include "presentation/popup/PopUpManager.h"

void LandClickBehaviour::OnCreate() {
  _myLand = GetComponent<Land>();
  _landButton = GetComponentInChildren<eng::Button>(true);
  if (eng::Button* button = _landButton.Get())
    button->OnClick.AddPersistent<&LandClickBehaviour::OnClick>(this);
}

void LandClickBehaviour::OnStart() {
  IMapTutorialManager::OnMapTutorialStart->Add<&LandClickBehaviour::DisableInteraction>(this);
  IMapTutorialManager::OnMapTutorialEnd->Add<&LandClickBehaviour::EnableInteraction>(this);
  IMapTutorialManager::OnMapAttackTutorialStart->Add<&LandClickBehaviour::OnAttackTutorialStart>(this);
  IMapTutorialManager::OnMapAttackTutorialEnd->Add<&LandClickBehaviour::EnableInteraction>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialStart->Add<&LandClickBehaviour::EnableInteraction>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialEnd->Add<&LandClickBehaviour::EnableInteraction>(this);
  _subscribed = true;
}

void LandClickBehaviour::OnDestroy() {
  // Guards a tile destroyed before OnStart, which has nothing to remove. Each Add in OnStart needs
  // its matching Remove here, or the event would keep a handler for a destroyed tile.
  if (!_subscribed) return;
  IMapTutorialManager::OnMapTutorialStart->Remove<&LandClickBehaviour::DisableInteraction>(this);
  IMapTutorialManager::OnMapTutorialEnd->Remove<&LandClickBehaviour::EnableInteraction>(this);
  IMapTutorialManager::OnMapAttackTutorialStart->Remove<&LandClickBehaviour::OnAttackTutorialStart>(this);
  IMapTutorialManager::OnMapAttackTutorialEnd->Remove<&LandClickBehaviour::EnableInteraction>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialStart->Remove<&LandClickBehaviour::EnableInteraction>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialEnd->Remove<&LandClickBehaviour::EnableInteraction>(this);
}

void LandClickBehaviour::OnClick() {
  Land* land = _myLand.Get();
  const GameStateManager* states = GameStateManager::Instance();
  if (!land || !states || states->GetCurrentGameState() != GameStates::MAP_VIEW) return;
  if (!*PopUpManager::IsTransactionActive) {
    LandCanvasHandler* panel = LandCanvasHandler::GetInstance();
    // While the panel is open, taps on other tiles are ignored, so the selection under it cannot
    // change. This test covers the ordinary tap only, not the choice of a target below.
    if (!panel || panel->IsCanvasActive()) return;
    const auto& config = GlobalVariables::RemoteConfig.Get();
    // The castle page opens only when DefaultControlTest is 1. With another value or no config,
    // the player's land goes to the land panel like the rest.
    if (land->KingdomFamily() == KingdomFamily::DERADUR && config && config->DefaultControlTest == 1) {
      // This path bypasses ActivateCanvas, so the selection has to be stored here for code that
      // reads SelectedLand.
      panel->SetSelectedLand(land);
      if (LandPanelHandler* castle = LandPanelHandler::GetInstance()) {
        castle->InitPanel(land);
        castle->InitInfoControllerUI(land);
        castle->ActivateMainCastle(true);
      }
      return;
    }
    ActivateLandCanvas();
    IMapTutorialManager::OnMapFocusTutorialEnd->Raise();
    return;
  }
  // During a transaction the tap counts only if a spin action other than DEFAULT is pending;
  // otherwise it is dropped.
  ISpinTransactionManager* spin = ISpinTransactionManager::Current();
  if (spin && spin->CurrentActionType() != SpinActionType::DEFAULT) spin->SelectLandForAction(*land);
}

void LandClickBehaviour::ActivateLandCanvas() {
  Land* land = _myLand.Get();
  LandCanvasHandler* panel = LandCanvasHandler::GetInstance();
  if (land && panel) panel->ActivateCanvas(*land);
}

void LandClickBehaviour::EnableInteraction() {
  if (eng::Button* button = _landButton.Get()) button->SetInteractable(true);
}

void LandClickBehaviour::DisableInteraction() {
  if (eng::Button* button = _landButton.Get()) button->SetInteractable(false);
}

void LandClickBehaviour::OnAttackTutorialStart() {
  // Every tile locks itself, then the tile with id 2 alone unlocks after 2 seconds, leaving it as
  // the one possible tap. Unscaled time lets the delay run out even while game time is slowed or
  // stopped.
  DisableInteraction();
  const Land* land = _myLand.Get();
  if (!land || land->LandID() != kAttackTutorialLandId) return;
  eng::tw::After(
      *this, kAttackTutorialDelay, [this] { EnableInteraction(); }, eng::TimeMode::Unscaled);
}
