/*
 * Turns each gesture's result into a test outcome. An action runs on the shared GestureDriver,
 * then Check passes success through or records a failure with the reason and the screen listing.
 * CanReach, CenterOf and ScreenText are static and record nothing, so a test may use CanReach to
 * assert that a widget is blocked.
 */
#include "engine/testing/UiActions.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSnapshot.h"

namespace eng::testing {

std::string UiActions::ScreenText() {
  return UiSnapshot::Take(CurrentScenes()).text;
}

Vec2 UiActions::CenterOf(const SceneObject& object) {
  return GestureDriver::CenterOf(object);
}

bool UiActions::CanReach(const Selectable& widget, std::string* why) {
  return GestureDriver::CanReach(widget, why);
}

bool UiActions::Check(const GestureResult& result, const std::string& action, const SceneObject& target) {
  if (result) return true;
  // ADD_FAILURE does not stop the test, so the false returned below lets the caller leave early.
  // The listing is taken only on failure and shows the screen as the gesture left it.
  ADD_FAILURE() << "Cannot " << action << " \"" << target.Name() << "\": " << result.why << "\nOn screen:\n"
                << ScreenText();
  return false;
}

bool UiActions::Press(Selectable& widget) {
  return Check(gestures_.Tap(widget), "press", widget.Owner());
}

bool UiActions::PressAndHold(Selectable& widget, double seconds) {
  return Check(gestures_.Hold(widget, seconds), "hold", widget.Owner());
}

bool UiActions::SetValue(Slider& slider, float value) {
  return Check(gestures_.Slide(slider, value), "slide", slider.Owner());
}

bool UiActions::SetOn(Toggle& toggle, bool on) {
  return Check(gestures_.SetOn(toggle, on), "press", toggle.Owner());
}

bool UiActions::Type(InputField& field, const std::string& text) {
  return Check(gestures_.Type(field, text), "type into", field.Owner());
}

bool UiActions::Choose(Dropdown& dropdown, int index) {
  return Check(gestures_.Choose(dropdown, index), "choose in", dropdown.Owner());
}

bool UiActions::TapWorld(const SceneObject& object) {
  return Check(gestures_.TapWorld(object), "tap", object);
}

}  // namespace eng::testing
