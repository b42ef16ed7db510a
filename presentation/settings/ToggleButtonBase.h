#pragma once
// A two-state switch drawn as a coloured background and a state word ("ON"
// or "OFF"); a tap flips it. Subclasses say what each state writes.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class ToggleButtonBase : public eng::Component {
 public:
  bool isOn = true;
  eng::Color OnColor{0.30f, 0.62f, 0.28f, 1};
  eng::Color OffColor{0.55f, 0.22f, 0.20f, 1};
  eng::Ref<eng::Image> image;
  eng::Ref<eng::TextLabel> _text;
  // The setting the switch controls: "Audio" or "Vibration".
  std::string VariableName;

  // The tap: Off when on, else On; then the state flips.
  void Toggle();
  void On();
  void Off();

 protected:
  virtual void OnOnSelected() = 0;
  virtual void OnOffSelected() = 0;

 private:
  void Show(const eng::Color& color, const char* word);
};
