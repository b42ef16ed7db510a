#pragma once
// A text listing of what is on screen: per canvas in drawing order, the
// labels' plain text and the widgets (buttons, toggles, sliders, inputs,
// dropdowns) with a number and their state. Only what is shown counts:
// active, canvas enabled, effective alpha above zero. The interactive mode
// prints it and addresses widgets by number; tests put it in failure messages.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class SceneManager;
class Selectable;

struct UiSnapshot {
  std::string text;
  std::vector<Ref<Selectable>> widgets;  // widget number N is widgets[N - 1]

  static UiSnapshot Take(SceneManager& scenes);
  // The widget with that number, or null.
  Selectable* Widget(int number) const;
};

// The caption of a widget: the plain text of its first label, else its object name.
std::string WidgetCaption(const Selectable& widget);

}  // namespace eng
