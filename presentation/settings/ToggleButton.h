#pragma once
// The sound ("Audio") and vibration ("Vibration") switches of the settings
// panel. Each time it is shown it takes the saved setting's state (writing
// it back unchanged); a tap writes the new state into the save's settings,
// which reach the disk with the next save.
#include "presentation/settings/ToggleButtonBase.h"

class ToggleButton : public ToggleButtonBase {
 public:
  static constexpr const char* kAudio = "Audio";
  static constexpr const char* kVibration = "Vibration";

  void OnEnable() override;
  // True exactly when the controlled setting is off (false for any other name).
  bool GetInitialValue() const;

 protected:
  void OnOnSelected() override { Write(true); }
  void OnOffSelected() override { Write(false); }

 private:
  void Write(bool value);
};
