/*
 * Plays a user's gestures by feeding pointer, touch and keyboard input to the engine and stepping
 * frames between the changes. Gestures on widgets go through CanReach(), directly or by way of
 * Tap(), and hand back its reason when refused. TapAt(), HoldAt(), Drag() and Pinch() take bare
 * screen points without that check, and TapWorld() asks only for a main camera. A done result from
 * Tap() means that the input was delivered, not that the widget reacted.
 */
#include "engine/drive/GestureDriver.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/drive/FrameDriver.h"
#include "engine/input/InputFeed.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/physics/Collider.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiReach.h"

namespace eng {

bool GestureDriver::CanReach(const Selectable& widget, std::string* why) {
  // The qualifier selects the free function; without it the name would find this member and
  // recurse.
  return eng::CanReach(widget, why);
}

Vec2 GestureDriver::CenterOf(const SceneObject& object) {
  return ScreenCenterOf(object);
}

InputFeed& GestureDriver::Feed() const {
  // Looked up on each call, so SetEngine() on the frame driver also redirects later gestures.
  return frames_.Target().Device().Feed();
}

void GestureDriver::TapAt(Vec2 p) {
  Feed().PointerDown(p);
  // Lets the engine step with the pointer down; otherwise press and release would fall into the
  // same frame.
  frames_.Frames(1);
  Feed().PointerUp(p);
  frames_.Frames(1);
}

void GestureDriver::HoldAt(Vec2 p, double seconds) {
  Feed().PointerDown(p);
  // The press gets a frame of its own before the hold is counted: 0.5 s at 60 frames a second
  // keeps the pointer down for 1 + 30 frames.
  frames_.Frames(1);
  frames_.Seconds(seconds);
  Feed().PointerUp(p);
  frames_.Frames(1);
}

GestureResult GestureDriver::Tap(Selectable& widget) {
  std::string why;
  if (!CanReach(widget, &why)) return GestureResult::Refused(why);
  TapAt(CenterOf(widget.Owner()));
  return GestureResult::Done();
}

GestureResult GestureDriver::Hold(Selectable& widget, double seconds) {
  std::string why;
  if (!CanReach(widget, &why)) return GestureResult::Refused(why);
  HoldAt(CenterOf(widget.Owner()), seconds);
  return GestureResult::Done();
}

GestureResult GestureDriver::Slide(Slider& slider, float value) {
  std::string why;
  if (!CanReach(slider, &why)) return GestureResult::Refused(why);
  const Vec2 from = slider.ScreenPointFor(slider.Value());
  const Vec2 to = slider.ScreenPointFor(value);
  // A move below the threshold is too short for a drag, so the target point is tapped instead.
  if (Vec2::Distance(from, to) < EventSystem::Current().dragThreshold) {
    TapAt(to);
    return GestureResult::Done();
  }
  Feed().PointerDown(from);
  frames_.Frames(1);
  Feed().PointerMove(to);
  frames_.Frames(1);
  Feed().PointerUp(to);
  frames_.Frames(1);
  return GestureResult::Done();
}

GestureResult GestureDriver::SetOn(Toggle& toggle, bool on) {
  // A toggle already in the wanted state needs no input, so this succeeds even when it can't be
  // reached.
  if (toggle.IsOn() == on) return GestureResult::Done();
  return Tap(toggle);
}

GestureResult GestureDriver::Type(InputField& field, const std::string& text) {
  if (GestureResult tapped = Tap(field); !tapped) return tapped;
  // Read only after Tap() has run its two frames, in which the field can open the keyboard.
  auto keyboard = frames_.Target().Device().Keyboard().Active();
  if (!keyboard) return GestureResult::Failed("no keyboard opened");
  // One backspace per character of the old text, so the new text replaces it. Erasing, typing and
  // submitting are all fed before the single frame below.
  for (int i = Utf8Length(keyboard.Text()); i > 0; --i) Feed().KeyboardBackspace();
  Feed().KeyboardType(text);
  Feed().KeyboardSubmit();
  frames_.Frames(1);
  return GestureResult::Done();
}

GestureResult GestureDriver::Choose(Dropdown& dropdown, int index) {
  if (!dropdown.IsExpanded()) {
    if (GestureResult opened = Tap(dropdown); !opened) return opened;
  }
  // Fetched after the opening tap. The index counts from 0, so with 3 items it may be 0 to 2.
  auto items = dropdown.Items();
  if (index < 0 || index >= static_cast<int>(items.size()))
    return GestureResult::Failed(
        fmt::format("the dropdown has no option {} ({} shown)", index, items.size()));
  // A refused item tap is reported as a failure, since the dropdown may already have been opened
  // by then.
  if (GestureResult tapped = Tap(*items[static_cast<std::size_t>(index)]); !tapped)
    return GestureResult::Failed(tapped.why);
  return GestureResult::Done();
}

GestureResult GestureDriver::TapWorld(const SceneObject& object) {
  Camera* cam = Camera::Main();
  if (!cam) return GestureResult::Refused("no main camera to tap \"" + object.Name() + "\" through");
  // The middle of its collider when it has one, as a player taps it.
  const Collider* collider = object.GetComponent<Collider>();
  const Vec3 s =
      cam->WorldToScreenPoint(collider ? collider->Shape().center : object.GetTransform().Position());
  TapAt({s.x, s.y});
  return GestureResult::Done();
}

void GestureDriver::Drag(Vec2 from, Vec2 to, int steps) {
  // At least one step keeps the division below from dividing by zero.
  steps = std::max(1, steps);
  Feed().PointerDown(from);
  frames_.Frames(1);
  // Starts at 1 because the press already covers from; 4 steps move to 0.25, 0.5, 0.75 and 1 of
  // the way.
  for (int i = 1; i <= steps; ++i) {
    Feed().PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    frames_.Frames(1);
  }
  Feed().PointerUp(to);
  frames_.Frames(1);
}

void GestureDriver::Pinch(Vec2 center, float startDistance, float endDistance, int steps) {
  steps = std::max(1, steps);
  // The fingers lie level on either side of center: with center (100, 50) and d 40 they are at
  // (80, 50) and (120, 50).
  auto at = [&](float d, int finger) { return center + Vec2{finger == 0 ? -d / 2 : d / 2, 0}; };
  Feed().Touch(0, TouchPhase::Began, at(startDistance, 0));
  Feed().Touch(1, TouchPhase::Began, at(startDistance, 1));
  frames_.Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Going from 100 to 200 in 4 steps gives 125, 150, 175 and 200. Both fingers move before the
    // frame runs, so it sees them at the same distance from center.
    const float d =
        startDistance + (endDistance - startDistance) * static_cast<float>(i) / static_cast<float>(steps);
    Feed().Touch(0, TouchPhase::Moved, at(d, 0));
    Feed().Touch(1, TouchPhase::Moved, at(d, 1));
    frames_.Frames(1);
  }
  Feed().Touch(0, TouchPhase::Ended, at(endDistance, 0));
  Feed().Touch(1, TouchPhase::Ended, at(endDistance, 1));
  frames_.Frames(1);
}

}  // namespace eng
