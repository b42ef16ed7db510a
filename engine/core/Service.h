#pragma once
// The running engine's object of type T, for the static facades that game code
// calls without holding the engine (Time, Random, Prefs, Screen, Input, ...).
// The owner of the object (the Engine, the device services) installs it while
// it lives; the facade's own folder then reaches it through Service<T> alone,
// without knowing who owns it:
//
//   float Time::DeltaTime() { return Service<FrameClock>::Get().DeltaTime(); }
//
// The slot is a process-wide static, so it starts empty again whenever an
// engine is torn down (ProcessStatics::ResetAll).
#include <stdexcept>

#include "engine/core/ProcessStatic.h"

namespace eng {

template <class T>
class Service {
 public:
  // The installed object; throws std::logic_error when none is.
  static T& Get() {
    if (!*slot_) throw std::logic_error("No engine is running");
    return **slot_;
  }
  // The installed object, or null.
  static T* Find() { return *slot_; }

  static void Install(T* object) { slot_ = object; }
  // Empties the slot when it still holds `object` (a later owner keeps its own).
  static void Uninstall(const T* object) {
    if (*slot_ == object) slot_ = nullptr;
  }

 private:
  static inline ProcessStatic<T*> slot_{nullptr};
};

}  // namespace eng
