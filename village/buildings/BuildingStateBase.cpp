/*
 * Shows or hides the state's scene object, skipping states without one.
 */
#include "village/buildings/BuildingStateBase.h"

void BuildingStateBase::OnEnter() {
  if (eng::SceneObject* o = StateObject()) o->SetActive(true);
}

void BuildingStateBase::OnExit() {
  if (eng::SceneObject* o = StateObject()) o->SetActive(false);
}
