#pragma once
// Input written by tests and the app. Events fed before a frame's input step
// become that frame's input state; events fed later wait for the next frame.
#include <string>
#include <variant>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

class InputFeed {
 public:
  // The primary pointer (finger 0).
  void PointerDown(Vec2 p) { Touch(0, TouchPhase::Began, p); }
  void PointerMove(Vec2 p) { Touch(0, TouchPhase::Moved, p); }
  void PointerUp(Vec2 p) { Touch(0, TouchPhase::Ended, p); }
  void Touch(int id, TouchPhase phase, Vec2 p) { events_.push_back(PointerSample{id, phase, p}); }
  void Key(KeyCode code, bool down) { events_.push_back(KeyEvent{code, down}); }
  // The on-screen keyboard: type text into it, erase one character, submit or cancel.
  void KeyboardType(std::string text) {
    events_.push_back(KeyboardEvent{KeyboardEvent::Kind::Type, std::move(text)});
  }
  void KeyboardBackspace() { events_.push_back(KeyboardEvent{KeyboardEvent::Kind::Backspace, {}}); }
  void KeyboardSubmit() { events_.push_back(KeyboardEvent{KeyboardEvent::Kind::Submit, {}}); }
  void KeyboardCancel() { events_.push_back(KeyboardEvent{KeyboardEvent::Kind::Cancel, {}}); }

  struct KeyEvent {
    KeyCode code;
    bool down;
  };
  struct KeyboardEvent {
    enum class Kind { Type, Backspace, Submit, Cancel } kind;
    std::string text;
  };
  using Event = std::variant<PointerSample, KeyEvent, KeyboardEvent>;

  bool Empty() const { return events_.empty(); }
  // Hands over what was fed so far (the input step).
  std::vector<Event> Take() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
  }

 private:
  std::vector<Event> events_;
};

}  // namespace eng
