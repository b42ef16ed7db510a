/*
 * Locks and unlocks the zoom slider by listening to the start and end events of three tutorials.
 * The slider is taken once on creation, and the subscriptions last only while the component is
 * enabled. No count of running tutorials is kept, so the latest event decides the slider's state.
 */
#include "map/hud/MapZoomHandler.h"

#include "core/neighbours/IMapTutorialManager.h"
#include "engine/scene/SceneObject.h"

void MapZoomHandler::OnCreate() {
  _mapSlider = Owner().GetComponent<eng::Slider>();
}

void MapZoomHandler::OnEnable() {
  // Without this check a second enable would add all six handlers again.
  if (subscribed_) return;
  IMapTutorialManager::OnMapTutorialStart->Add<&MapZoomHandler::DeactivateSlider>(this);
  IMapTutorialManager::OnMapTutorialEnd->Add<&MapZoomHandler::ActivateSlider>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialStart->Add<&MapZoomHandler::DeactivateSlider>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialEnd->Add<&MapZoomHandler::ActivateSlider>(this);
  IMapTutorialManager::OnMapAttackTutorialStart->Add<&MapZoomHandler::DeactivateSlider>(this);
  IMapTutorialManager::OnMapAttackTutorialEnd->Add<&MapZoomHandler::ActivateSlider>(this);
  subscribed_ = true;
}

// The removals mirror OnEnable one for one; an event added there needs its removal here, or it
// would still reach the disabled component.
void MapZoomHandler::OnDisable() {
  if (!subscribed_) return;
  IMapTutorialManager::OnMapTutorialStart->Remove<&MapZoomHandler::DeactivateSlider>(this);
  IMapTutorialManager::OnMapTutorialEnd->Remove<&MapZoomHandler::ActivateSlider>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialStart->Remove<&MapZoomHandler::DeactivateSlider>(this);
  IMapTutorialManager::OnBrightwindMoveTutorialEnd->Remove<&MapZoomHandler::ActivateSlider>(this);
  IMapTutorialManager::OnMapAttackTutorialStart->Remove<&MapZoomHandler::DeactivateSlider>(this);
  IMapTutorialManager::OnMapAttackTutorialEnd->Remove<&MapZoomHandler::ActivateSlider>(this);
  subscribed_ = false;
}

void MapZoomHandler::ActivateSlider() {
  if (eng::Slider* slider = _mapSlider.Get()) slider->SetInteractable(true);
}

// Only the interaction is switched off; the slider stays visible and its value is not touched.
void MapZoomHandler::DeactivateSlider() {
  if (eng::Slider* slider = _mapSlider.Get()) slider->SetInteractable(false);
}
