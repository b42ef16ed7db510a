/*
 * Draws the new state and lets the subclass store it.
 */
#include "presentation/settings/ToggleButtonBase.h"

void ToggleButtonBase::Toggle() {
  if (isOn)
    Off();
  else
    On();
  // On and Off don't touch isOn, so this flip alone keeps it matching the display.
  isOn = !isOn;
}

void ToggleButtonBase::On() {
  Show(OnColor, "ON");
  OnOnSelected();
}

void ToggleButtonBase::Off() {
  Show(OffColor, "OFF");
  OnOffSelected();
}

void ToggleButtonBase::Show(const eng::Color& color, const char* word) {
  if (eng::Image* background = image.Get()) background->SetColor(color);
  if (eng::TextLabel* label = _text.Get()) label->SetText(word);
}
