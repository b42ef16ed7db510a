/*
 * Commits the scene to the new land panels; its three steps are independent, so a missing config
 * or canvas skips only its own step.
 */
#include "map/panel/LandCanvasAB.h"

#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/scene/SceneFunctions.h"

void LandCanvasAB::OnCreate() {
  if (const auto& config = GlobalVariables::RemoteConfig.Get()) config->DefaultControlTest = 1;
  if (eng::SceneObject* old = oldLandCanvas.Get()) eng::Destroy(*old);
  if (eng::SceneObject* shown = newLandCanvas.Get()) shown->SetActive(true);
}
