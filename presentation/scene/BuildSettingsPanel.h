#pragma once
// The settings panel on its canvas "SettingsCanvas", opened by the head-up
// display's settings button: "SettingsPanel" with its sliding "Background",
// the title, the sound and vibration switches ("SoundToggle",
// "VibrationToggle"), the feedback button, the close button, the version
// label "VersionButton" (showing the application's version) and, hidden until
// revealed, the developer password's "PasswordInput" with its field
// "PasswordField" and the button "DebugButton". The password and the support
// address are the settings asset's. At the top sit the language dropdown
// "LanguageDropdown" and the sound, music and haptics sliders ("SoundSlider",
// "MusicSlider", "HapticSlider"), whose values the sound and haptics managers
// store in the save's settings.
#include <map>
#include <string>
#include "engine/ui/Slider.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/VibrationController.h"
#include "presentation/localization/LanguageHandler.h"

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
  LanguageHandler& language;  // the language dropdown "LanguageDropdown"
  eng::Slider& soundSlider;
  eng::Slider& musicSlider;
  eng::Slider& hapticSlider;
};

SettingsPanelObjects BuildSettingsPanel(eng::Scene& scene, eng::Button& settingsButton,
                                        const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                                        Vorlund::Audio::AudioManager& audio, VibrationController& haptics);
