#pragma once
// Whether a pop-up is open or an uninterruptible flow runs, as the core asks
// it (the calendar, the play-time timers). The answer is the pop-up manager's
// IsPopUpActive; that manager belongs to the presentation layer, which comes
// after the core, so it installs itself here in its creation step. Without a
// source no pop-up is open.
#include <functional>

#include "engine/core/ProcessStatic.h"

class PopUpQuery {
 public:
  static bool IsPopUpActive() {
    const auto& source = source_.Get();
    return source && source();
  }
  // Replaces the source until the next process reset.
  static void SetSource(std::function<bool()> source) { source_ = std::move(source); }

 private:
  static inline eng::ProcessStatic<std::function<bool()>> source_{};
};
