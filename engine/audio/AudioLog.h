#pragma once
// Every call on an audio source, as tests read it: what, on which source and
// clip, with which volume and pitch, at which frame and time (the most recent
// History::kDefaultCapacity of them).
#include <string>
#include <vector>

#include "engine/core/History.h"
#include "engine/time/FrameStamp.h"

namespace eng {

struct AudioLogEntry {
  long frame = 0;
  double time = 0;     // unscaled running time
  std::string source;  // the source's object name
  std::string clip;    // empty when the source had none
  std::string action;  // "Play", "PlayOneShot", "Pause", "UnPause", "Stop"
  float volume = 1;    // for one-shots: source volume x volume scale
  float pitch = 1;
};

class AudioLog {
 public:
  explicit AudioLog(FrameStampSource clock = {}) : clock_(std::move(clock)) {}
  void SetClock(FrameStampSource clock) { clock_ = std::move(clock); }
  void Record(std::string source, std::string clip, std::string action, float volume, float pitch);
  const History<AudioLogEntry>& Entries() const { return entries_; }
  std::vector<AudioLogEntry> ForClip(const std::string& clip) const;
  int Count(const std::string& action, const std::string& clip = {}) const;
  void Clear() { entries_.clear(); }
  double UnscaledNow() const { return clock_ ? clock_().unscaledTime : 0; }

 private:
  FrameStampSource clock_;
  History<AudioLogEntry> entries_;
};

}  // namespace eng
