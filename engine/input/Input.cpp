/*
 * Turns the events fed since the last input step into the state that game code polls during a
 * frame. Apply first ages the previous frame's state, then replays the events in feed order,
 * handing keyboard events to the on-screen keyboard it is given. The static Input calls forward to
 * the one InputState that Service supplies, so they show what the latest Apply on it left behind.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include "engine/core/Service.h"
#include "engine/log/Log.h"

namespace eng {

void InputState::Apply(std::vector<InputFeed::Event> events, OnScreenKeyboard& keyboard) {
  // Touches that ended last frame are gone; the others start as stationary.
  std::erase_if(touches_, [](const auto& kv) {
    return kv.second.phase == TouchPhase::Ended || kv.second.phase == TouchPhase::Canceled;
  });
  for (auto& [id, t] : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // The down and up edges last a single frame, so they are cleared here. pointerHeld_ and
  // keysHeld_ are kept, since a press lasts until its release is fed.
  pointerDown_ = pointerUp_ = false;
  keysDown_.clear();
  keysUp_.clear();
  samples_.clear();

  for (auto& e : events) {
    if (auto* p = std::get_if<PointerSample>(&e)) {
      samples_.push_back(*p);
      auto it = touches_.find(p->pointerId);
      // A Began for a finger already known starts its touch afresh with a zero delta. A finger not
      // seen before gets a touch whatever its phase.
      if (it == touches_.end() || p->phase == TouchPhase::Began) {
        touches_[p->pointerId] = Touch{p->pointerId, p->position, {}, p->phase};
      } else {
        Touch& t = it->second;
        // Several moves in one frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
        t.deltaPosition += p->position - t.position;
        t.position = p->position;
        // A touch that began this frame reads "Began" until it ends.
        const bool ends = p->phase == TouchPhase::Ended || p->phase == TouchPhase::Canceled;
        if (ends || t.phase != TouchPhase::Began) t.phase = p->phase;
      }
      if (p->pointerId == 0) {
        pointer_ = p->position;
        if (p->phase == TouchPhase::Began) {
          pointerDown_ = true;
          pointerHeld_ = true;
        } else if (p->phase == TouchPhase::Ended || p->phase == TouchPhase::Canceled) {
          // An end with no press under way reports no release. A press and release in the same
          // frame set both edges and leave the pointer not held.
          pointerUp_ = pointerHeld_ || pointerDown_;
          pointerHeld_ = false;
        }
      }
    } else if (auto* k = std::get_if<InputFeed::KeyEvent>(&e)) {
      if (k->down) {
        // insert reports whether the key was new, so a repeated down event for a held key gives no
        // second KeyDown.
        if (keysHeld_.insert(k->code).second) keysDown_.insert(k->code);
      } else if (keysHeld_.erase(k->code)) {
        keysUp_.insert(k->code);
      }
    } else if (auto* kb = std::get_if<InputFeed::KeyboardEvent>(&e)) {
      switch (kb->kind) {
        case InputFeed::KeyboardEvent::Kind::Type:
          keyboard.Type(kb->text);
          break;
        case InputFeed::KeyboardEvent::Kind::Backspace:
          keyboard.Backspace();
          break;
        case InputFeed::KeyboardEvent::Kind::Submit:
          keyboard.Submit();
          break;
        case InputFeed::KeyboardEvent::Kind::Cancel:
          keyboard.Cancel();
          break;
      }
    }
  }
}

// The index is a rank in finger id order, not a finger id: with fingers 2 and 5 down, index 1
// gives finger 5. Touches that ended this frame still count.
Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    Log::Error(fmt::format("Index out of bounds: touch {} of {}.", index, TouchCount()));
    return {};
  }
  auto it = touches_.begin();
  std::advance(it, index);
  return it->second;
}

namespace {
InputState& State() {
  return Service<InputState>::Get();
}
}  // namespace

Vec2 Input::PointerPosition() {
  return State().PointerPosition();
}
bool Input::PointerDown() {
  return State().PointerDown();
}
bool Input::PointerHeld() {
  return State().PointerHeld();
}
bool Input::PointerUp() {
  return State().PointerUp();
}
int Input::TouchCount() {
  return State().TouchCount();
}
Touch Input::GetTouch(int index) {
  return State().GetTouch(index);
}
bool Input::KeyDown(KeyCode code) {
  return State().KeyDown(code);
}
bool Input::Key(KeyCode code) {
  return State().Key(code);
}
bool Input::KeyUp(KeyCode code) {
  return State().KeyUp(code);
}

}  // namespace eng
