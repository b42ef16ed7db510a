#pragma once
// What game code reads of the input in a frame. InputState is the
// engine-owned state, rebuilt at the input step; Input is the facade.
#include <map>
#include <set>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/input/OnScreenKeyboard.h"

namespace eng {

class InputState {
 public:
  // The input step: this frame's events from the feed become the state.
  void Apply(std::vector<InputFeed::Event> events, OnScreenKeyboard& keyboard);

  Vec2 PointerPosition() const { return pointer_; }
  bool PointerDown() const { return pointerDown_; }
  bool PointerHeld() const { return pointerHeld_; }
  bool PointerUp() const { return pointerUp_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in finger order; an out-of-range index gives a default touch (logged).
  Touch GetTouch(int index) const;
  bool KeyDown(KeyCode code) const { return keysDown_.contains(code); }
  bool Key(KeyCode code) const { return keysHeld_.contains(code); }
  bool KeyUp(KeyCode code) const { return keysUp_.contains(code); }
  // This frame's pointer events in feed order (the event system replays them).
  const std::vector<PointerSample>& Samples() const { return samples_; }

 private:
  Vec2 pointer_;
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  std::map<int, Touch> touches_;
  std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
  std::vector<PointerSample> samples_;
};

class Input {
 public:
  static Vec2 PointerPosition();
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static int TouchCount();
  static Touch GetTouch(int index);
  static bool KeyDown(KeyCode code);
  static bool Key(KeyCode code);
  static bool KeyUp(KeyCode code);
};

}  // namespace eng
