#pragma once
// The return-to-pool listener of a pooled particle effect. The effect is
// readied (and its particles played) once when it is created and again each
// time it is handed out; the listener is held once per object, so a finished
// effect goes back to its pool exactly once and is never handed out twice.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"

class ParticleReturn {
 public:
  // Subscribes `onFinish` to the signal unless this object already listens to it.
  void Listen(eng::SceneEvent<>& signal, std::function<void()> onFinish) {
    if (subscribed_) return;
    signal.AddListener(std::move(onFinish));
    subscribed_ = true;
  }
  // Removes every listener of the signal.
  void Clear(eng::SceneEvent<>& signal) {
    signal.RemoveAllListeners();
    subscribed_ = false;
  }
  bool IsListening() const { return subscribed_; }

 private:
  bool subscribed_ = false;
};
