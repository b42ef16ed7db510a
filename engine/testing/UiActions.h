#pragma once
// Tests drive the interface the way a player does: every action goes through
// the input feed and the event system. Press, hold, slide, type and choose
// first check that the widget can be reached (shown, interactable, on top at
// its centre); if not, the test fails with the on-screen listing.
//
//   eng::testing::UiActions ui(world.Driver());
//   ui.Press(*world.Find<Button>("HUD/Shop"));   // down, 1 frame, up, 1 frame
#include <string>

#include "engine/math/Vec2.h"
#include "engine/testing/FrameDriver.h"

namespace eng {
class Button;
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
  explicit UiActions(FrameDriver& driver) : driver_(driver) {}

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
  void TapAt(Vec2 screenPoint);
  void HoldAt(Vec2 screenPoint, double seconds);
  // Taps the middle of the object's collider (else its position) as the main camera shows it; false without a
  // main camera.
  bool TapWorld(const SceneObject& object);
  void Drag(Vec2 from, Vec2 to, int steps = 4);
  void Pinch(Vec2 center, float startDistance, float endDistance, int steps = 4);

  // The on-screen listing (for messages).
  static std::string ScreenText();

 private:
  bool Fail(const Selectable& widget, const std::string& action, const std::string& why);
  FrameDriver& driver_;
};

}  // namespace eng::testing
