#pragma once
// The settings panel on its canvas "SettingsCanvas", opened by the head-up
// display's settings button: "SettingsPanel" with its sliding "Background",
// the title, the sound and vibration switches ("SoundToggle",
// "VibrationToggle"), the feedback button, the close button, the version
// label "VersionButton" (showing the application's version) and, hidden until
// revealed, the developer password's "PasswordInput" with its field
// "PasswordField" and the button "DebugButton". The password and the support
// address are the settings asset's.
#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "presentation/localization/TextSO.h"
#include "presentation/settings/FeedbackButton.h"
#include "presentation/settings/ToggleButton.h"
#include "presentation/settings/UISettingsPanel.h"

struct SettingsPanelObjects {
  UISettingsPanel& panel;
  ToggleButton& sound;
  ToggleButton& vibration;
  FeedbackButton& feedback;
  eng::Button& closeButton;
  eng::Button& versionButton;
  eng::Button& debugButton;
};

SettingsPanelObjects BuildSettingsPanel(eng::Scene& scene, eng::Button& settingsButton,
                                        const std::map<std::string, eng::AssetRef<TextSO>>& texts);
