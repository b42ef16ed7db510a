/*
 * Keeps one pause flag that two inputs can change: holding the pointer, polled each frame, and the
 * pause button. Once the button has been used the polling stops touching the flag, until
 * OnMapState resets both.
 */
#include "map/hud/MapTimeHandler.h"

#include "core/state/GameStateManager.h"
#include "core/time/PopUpQuery.h"
#include "core/util/Utility.h"
#include "engine/input/Input.h"

void MapTimeHandler::OnCreate() {
  IMapTimeHandler::Register(*this, *this);
}

void MapTimeHandler::OnDestroy() {
  IMapTimeHandler::Unregister(this);
}

void MapTimeHandler::HandleHoldToPause() {
  const GameStateManager* states = GameStateManager::Instance();
  if (!states || !states->CheckGameState(GameStates::MAP_VIEW)) return;
  // After the button was used the touch is ignored, otherwise the next release on the map would
  // lift the pause the button had set.
  if (ButtonUsed || PopUpQuery::IsPopUpActive()) return;
  const bool down = eng::Input::PointerDown();
  const bool up = eng::Input::PointerUp();
  // Only a press or a release can change the pause: the interface is asked then.
  if ((down || up) && Utility::IsPointerOverUIObject()) return;
  if (down && !manualTimeStop)
    manualTimeStop = true;
  else if (up && manualTimeStop)
    manualTimeStop = false;
  UpdateIcon();
}

void MapTimeHandler::ChangeTimeStop() {
  manualTimeStop = !manualTimeStop;
  UpdateIcon();
}

void MapTimeHandler::ChangeTimeStopWithButton() {
  ButtonUsed = true;
  ChangeTimeStop();
}

void MapTimeHandler::UpdateIcon() {
  if (eng::Image* icon = Icon.Get()) icon->SetSprite(manualTimeStop ? StopIcon : PlayIcon);
}

// Clears both flags together: clearing only the pause would leave holding switched off for the new
// visit.
void MapTimeHandler::OnMapState() {
  manualTimeStop = false;
  ButtonUsed = false;
  UpdateIcon();
}
