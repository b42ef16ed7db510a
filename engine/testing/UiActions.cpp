#include "engine/testing/UiActions.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Masks.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiReach.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/ui/UiTree.h"

namespace eng::testing {

namespace {
InputFeed& Feed() {
  return DeviceServices::Current().Feed();
}
}  // namespace

std::string UiActions::ScreenText() {
  return UiSnapshot::Take(CurrentScenes()).text;
}

Vec2 UiActions::CenterOf(const SceneObject& object) {
  return ScreenCenterOf(object);
}

bool UiActions::CanReach(const Selectable& widget, std::string* why) {
  return eng::CanReach(widget, why);
}

bool UiActions::Fail(const Selectable& widget, const std::string& action, const std::string& why) {
  ADD_FAILURE() << "Cannot " << action << " \"" << widget.Owner().Name() << "\": " << why << "\nOn screen:\n"
                << ScreenText();
  return false;
}

void UiActions::TapAt(Vec2 p) {
  Feed().PointerDown(p);
  driver_.Frames(1);
  Feed().PointerUp(p);
  driver_.Frames(1);
}

void UiActions::HoldAt(Vec2 p, double seconds) {
  Feed().PointerDown(p);
  driver_.Frames(1);
  driver_.Seconds(seconds);
  Feed().PointerUp(p);
  driver_.Frames(1);
}

bool UiActions::Press(Selectable& widget) {
  std::string why;
  if (!CanReach(widget, &why)) return Fail(widget, "press", why);
  TapAt(CenterOf(widget.Owner()));
  return true;
}

bool UiActions::PressAndHold(Selectable& widget, double seconds) {
  std::string why;
  if (!CanReach(widget, &why)) return Fail(widget, "hold", why);
  HoldAt(CenterOf(widget.Owner()), seconds);
  return true;
}

bool UiActions::SetValue(Slider& slider, float value) {
  std::string why;
  if (!CanReach(slider, &why)) return Fail(slider, "slide", why);
  const Vec2 from = slider.ScreenPointFor(slider.Value());
  const Vec2 to = slider.ScreenPointFor(value);
  const float threshold = EventSystem::Current().dragThreshold;
  if (Vec2::Distance(from, to) < threshold) {
    TapAt(to);
    return true;
  }
  Feed().PointerDown(from);
  driver_.Frames(1);
  Feed().PointerMove(to);
  driver_.Frames(1);
  Feed().PointerUp(to);
  driver_.Frames(1);
  return true;
}

bool UiActions::SetOn(Toggle& toggle, bool on) {
  if (toggle.IsOn() == on) return true;
  return Press(toggle);
}

bool UiActions::Type(InputField& field, const std::string& text) {
  if (!Press(field)) return false;
  auto keyboard = DeviceServices::Current().Keyboard().Active();
  if (!keyboard) return Fail(field, "type into", "no keyboard opened");
  for (int i = Utf8Length(keyboard.Text()); i > 0; --i) Feed().KeyboardBackspace();
  Feed().KeyboardType(text);
  Feed().KeyboardSubmit();
  driver_.Frames(1);
  return true;
}

bool UiActions::Choose(Dropdown& dropdown, int index) {
  if (!dropdown.IsExpanded() && !Press(dropdown)) return false;
  auto items = dropdown.Items();
  if (index < 0 || index >= static_cast<int>(items.size()))
    return Fail(dropdown, "choose in", fmt::format("it has no item {} ({} shown)", index, items.size()));
  return Press(*items[index]);
}

bool UiActions::TapWorld(const SceneObject& object) {
  Camera* cam = Camera::Main();
  if (!cam) {
    ADD_FAILURE() << "No main camera to tap \"" << object.Name() << "\" through.";
    return false;
  }
  const Vec3 s = cam->WorldToScreenPoint(object.GetTransform().Position());
  TapAt({s.x, s.y});
  return true;
}

void UiActions::Drag(Vec2 from, Vec2 to, int steps) {
  steps = std::max(1, steps);
  Feed().PointerDown(from);
  driver_.Frames(1);
  for (int i = 1; i <= steps; ++i) {
    Feed().PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    driver_.Frames(1);
  }
  Feed().PointerUp(to);
  driver_.Frames(1);
}

void UiActions::Pinch(Vec2 center, float startDistance, float endDistance, int steps) {
  steps = std::max(1, steps);
  auto at = [&](float d, int finger) { return center + Vec2{finger == 0 ? -d / 2 : d / 2, 0}; };
  Feed().Touch(0, TouchPhase::Began, at(startDistance, 0));
  Feed().Touch(1, TouchPhase::Began, at(startDistance, 1));
  driver_.Frames(1);
  for (int i = 1; i <= steps; ++i) {
    const float d =
        startDistance + (endDistance - startDistance) * static_cast<float>(i) / static_cast<float>(steps);
    Feed().Touch(0, TouchPhase::Moved, at(d, 0));
    Feed().Touch(1, TouchPhase::Moved, at(d, 1));
    driver_.Frames(1);
  }
  Feed().Touch(0, TouchPhase::Ended, at(endDistance, 0));
  Feed().Touch(1, TouchPhase::Ended, at(endDistance, 1));
  driver_.Frames(1);
}

}  // namespace eng::testing
