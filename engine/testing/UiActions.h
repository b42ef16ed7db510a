#pragma once
// Tests drive the interface the way a player does, through the engine's
// gesture driver (engine/drive/GestureDriver.h): every action goes through the
// input feed and the event system. A gesture that cannot be done (a widget
// hidden, disabled or covered, no keyboard, no such item) fails the test with
// the on-screen listing.
//
//   eng::testing::UiActions ui(world.Driver());
//   ui.Press(*world.Find<Button>("HUD/Shop"));   // down, 1 frame, up, 1 frame
#include <string>

#include "engine/drive/FrameDriver.h"
#include "engine/drive/GestureDriver.h"
#include "engine/math/Vec2.h"

namespace eng {
class Dropdown;
class InputField;
class SceneObject;
class Selectable;
class Slider;
class Toggle;
}  // namespace eng

namespace eng::testing {

class UiActions {
 public:
  explicit UiActions(FrameDriver& driver) : gestures_(driver) {}

  // Checks only: whether a press at the widget's centre would reach it; why not otherwise.
  static bool CanReach(const Selectable& widget, std::string* why = nullptr);
  // The widget's centre on screen (pixels).
  static Vec2 CenterOf(const SceneObject& object);

  bool Press(Selectable& widget);
  bool PressAndHold(Selectable& widget, double seconds);
  bool SetValue(Slider& slider, float value);
  bool SetOn(Toggle& toggle, bool on);
  // Taps the field, replaces its text on the keyboard and submits.
  bool Type(InputField& field, const std::string& text);
  // Opens the dropdown and taps its item `index`.
  bool Choose(Dropdown& dropdown, int index);

  // Raw gestures, no checks.
  void TapAt(Vec2 screenPoint) { gestures_.TapAt(screenPoint); }
  void HoldAt(Vec2 screenPoint, double seconds) { gestures_.HoldAt(screenPoint, seconds); }
  // Taps the middle of the object's collider (else its position) as the main camera shows it; false without a
  // main camera.
  bool TapWorld(const SceneObject& object);
  void Drag(Vec2 from, Vec2 to, int steps = 4) { gestures_.Drag(from, to, steps); }
  void Pinch(Vec2 center, float startDistance, float endDistance, int steps = 4) {
    gestures_.Pinch(center, startDistance, endDistance, steps);
  }

  // The on-screen listing (for messages).
  static std::string ScreenText();

 private:
  // True when done; otherwise the test fails, naming the action and the widget.
  bool Check(const GestureResult& result, const std::string& action, const SceneObject& target);
  GestureDriver gestures_;
};

}  // namespace eng::testing
