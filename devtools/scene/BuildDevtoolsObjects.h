#pragma once
// Puts the developer tools into a game scene: the object
// "SettingsPanelController" (the full reset of the game).
#include "devtools/settings/SettingsPanelController.h"
#include "engine/scene/Scene.h"

struct DevtoolsObjects {
  SettingsPanelController& settings;
};

DevtoolsObjects BuildDevtoolsObjects(eng::Scene& scene);
