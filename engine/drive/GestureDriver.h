#pragma once
// The player's gestures on the touch screen, fed through the device's input
// and played out frame by frame: tap, hold, slide, type, choose, drag, pinch
// and taps on world objects. The play mode and the test helpers both drive
// the game through it, each wrapping the result in its own way (a printed
// error, a failed test).
//
//   eng::GestureDriver gestures(frames);
//   if (auto r = gestures.Tap(button); !r) std::cout << r.why;
//
// Widget gestures first check that the widget can be reached (shown,
// interactable, on top at its centre) and are refused, with nothing fed,
// when it cannot.
#include <string>

#include "engine/math/Vec2.h"

namespace eng {

class Dropdown;
class FrameDriver;
class InputFeed;
class InputField;
class SceneObject;
class Selectable;
class Slider;
class Toggle;

struct GestureResult {
  bool done = true;   // the gesture ran to its end
  bool acted = true;  // input was fed and frames ran (the screen may have changed)
  std::string why;    // why it did not finish

  explicit operator bool() const { return done; }
  static GestureResult Done() { return {}; }
  // Nothing was fed.
  static GestureResult Refused(std::string why) { return {false, false, std::move(why)}; }
  // Frames ran, but the gesture could not finish.
  static GestureResult Failed(std::string why) { return {false, true, std::move(why)}; }
};

class GestureDriver {
 public:
  explicit GestureDriver(FrameDriver& frames) : frames_(frames) {}

  // Whether a press at the widget's centre would reach it; why not otherwise.
  static bool CanReach(const Selectable& widget, std::string* why = nullptr);
  // The object's centre on screen (pixels).
  static Vec2 CenterOf(const SceneObject& object);

  // Down, one frame, up, one frame, at the widget's centre.
  GestureResult Tap(Selectable& widget);
  // Down, one frame, `seconds` of frames, up, one frame.
  GestureResult Hold(Selectable& widget, double seconds);
  // Drags the handle from its value to `value`'s point; a move shorter than the
  // drag threshold is a tap there.
  GestureResult Slide(Slider& slider, float value);
  // Taps the toggle when it is not already `on`.
  GestureResult SetOn(Toggle& toggle, bool on);
  // Taps the field, replaces the keyboard's text with `text` and submits.
  GestureResult Type(InputField& field, const std::string& text);
  // Opens the dropdown when it is closed and taps its item `index`.
  GestureResult Choose(Dropdown& dropdown, int index);
  // Taps the middle of the object's collider (else its position) as the main
  // camera shows it; refused without a main camera.
  GestureResult TapWorld(const SceneObject& object);

  // Raw gestures at screen points, no checks.
  void TapAt(Vec2 point);
  void HoldAt(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to, int steps = 4);
  void Pinch(Vec2 center, float startDistance, float endDistance, int steps = 4);

 private:
  InputFeed& Feed() const;
  FrameDriver& frames_;
};

}  // namespace eng
