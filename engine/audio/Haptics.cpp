/*
 * Turns each requested pattern into a log entry stamped with the current frame and unscaled time.
 */
#include "engine/audio/Haptics.h"

namespace eng {

const char* HapticPatternName(HapticPattern pattern) {
  static constexpr const char* names[kHapticPatternCount] = {
      "default", "success", "warning", "failure", "light", "medium", "heavy", "peek", "pop", "nope"};
  const int i = static_cast<int>(pattern);
  return i >= 0 && i < kHapticPatternCount ? names[i] : "unknown";
}

void Haptics::Play(HapticPattern pattern) {
  // Without a clock the entry gets a default FrameStamp. Playing before Initialize is still
  // recorded, only with the flag false.
  const FrameStamp at = clock_ ? clock_() : FrameStamp{};
  entries_.push_back(HapticEntry{at.frame, at.unscaledTime, HapticPatternName(pattern), initialized_});
}

std::vector<std::string> Haptics::Patterns() const {
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.pattern);
  return out;
}

}  // namespace eng
