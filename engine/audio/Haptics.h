#pragma once
// The haptics plug-in as a recorder: initialisation and the patterns played
// (the most recent History::kDefaultCapacity).
#include <string>
#include <vector>

#include "engine/core/History.h"
#include "engine/time/FrameStamp.h"

namespace eng {

enum class HapticPattern { Default, Success, Warning, Failure, Light, Medium, Heavy, Peek, Pop, Nope };
inline constexpr int kHapticPatternCount = 10;
const char* HapticPatternName(HapticPattern pattern);

struct HapticEntry {
  long frame = 0;
  double time = 0;
  std::string pattern;       // "success", ...
  bool initialized = false;  // whether Initialize had been called
};

class Haptics {
 public:
  explicit Haptics(FrameStampSource clock = {}) : clock_(std::move(clock)) {}
  void SetClock(FrameStampSource clock) { clock_ = std::move(clock); }
  void Initialize() { initialized_ = true; }
  bool IsInitialized() const { return initialized_; }
  void Play(HapticPattern pattern);
  const History<HapticEntry>& Entries() const { return entries_; }
  std::vector<std::string> Patterns() const;
  void Clear() { entries_.clear(); }

 private:
  FrameStampSource clock_;
  History<HapticEntry> entries_;
  bool initialized_ = false;
};

}  // namespace eng
