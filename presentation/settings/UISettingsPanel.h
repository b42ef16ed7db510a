#pragma once
// The settings panel: opened from the head-up display's settings button it
// stops game time, and closing it saves the game (and lets time run on when
// the family view is shown). Six taps on its version label reveal the
// developer password field and its button; the right password switches the
// game into the developer mode.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "presentation/ui/UIPanelBase.h"

class UISettingsPanel : public UIPanelBase {
 public:
  static constexpr int kVersionTapsBeforeReveal = 5;

  eng::Ref<eng::SceneObject> DebugButton;
  eng::Ref<eng::SceneObject> InputFieldObject;
  eng::Ref<eng::InputField> passwordText;
  int clickCount = 0;
  // The password of the developer mode (a setting of the game).
  std::string developerPassword;

  // The settings button: shows the panel (it slides in) and stops game time.
  void OnClickOpen();
  // The close button: hides the panel at once, resumes game time in the
  // family view only, and saves the game in every view.
  void OnClickClose() override;
  // The version label: counts the first five taps; every later tap shows the
  // password field's container, the button and the field.
  void OnClickVersion();
  // The password button: with the right password the key-value entry
  // "DebugMode" is 1, the level manager's build type is DEVELOPMENT and
  // every log message passes; any other text does nothing.
  void OnClickOpenDebugConsole();
};
