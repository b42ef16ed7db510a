/*
 * Connects the two-state switch to one field of the save's settings, picked by VariableName.
 */
#include "presentation/settings/ToggleButton.h"

#include "core/save/GameData.h"
#include "core/save/SettingsData.h"
#include "core/state/GlobalVariables.h"

namespace {

SettingsData* Settings() {
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Settings ? game->Settings.get() : nullptr;
}

}  // namespace

void ToggleButton::OnEnable() {
  // Starts from the opposite of the saved value because Toggle flips it: with Sounds true, isOn
  // begins false, Toggle runs On, writes true and ends with isOn true. Without settings it ends on
  // OFF.
  isOn = GetInitialValue();
  Toggle();
}

bool ToggleButton::GetInitialValue() const {
  const SettingsData* settings = Settings();
  if (VariableName == kAudio) return !settings || !settings->Sounds;
  if (VariableName == kVibration) return !settings || !settings->Vibration;
  return false;
}

void ToggleButton::Write(bool value) {
  SettingsData* settings = Settings();
  if (!settings) return;
  if (VariableName == kAudio) settings->Sounds = value;
  if (VariableName == kVibration) settings->Vibration = value;
}
