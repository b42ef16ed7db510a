/*
 * Creates the settings object and returns a reference to its component.
 */
#include "devtools/scene/BuildDevtoolsObjects.h"

DevtoolsObjects BuildDevtoolsObjects(eng::Scene& scene) {
  auto& settings = scene.CreateObject("SettingsPanelController").AddComponent<SettingsPanelController>();
  return DevtoolsObjects{settings};
}
