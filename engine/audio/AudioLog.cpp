/*
 * Stamps each audio call with the clock's frame and time and keeps it in a bounded history that
 * can be filtered by clip or counted by action.
 */
#include "engine/audio/AudioLog.h"

#include <algorithm>

namespace eng {

void AudioLog::Record(std::string source, std::string clip, std::string action, float volume, float pitch) {
  // Without a clock, entries are stamped with frame and time 0.
  const FrameStamp at = clock_ ? clock_() : FrameStamp{};
  entries_.push_back(AudioLogEntry{at.frame, at.unscaledTime, std::move(source), std::move(clip),
                                   std::move(action), volume, pitch});
}

std::vector<AudioLogEntry> AudioLog::ForClip(const std::string& clip) const {
  std::vector<AudioLogEntry> out;
  std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(out),
               [&](const AudioLogEntry& e) { return e.clip == clip; });
  return out;
}

// An empty clip name matches entries of any clip, including those without one.
int AudioLog::Count(const std::string& action, const std::string& clip) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const AudioLogEntry& e) {
    return e.action == action && (clip.empty() || e.clip == clip);
  }));
}

}  // namespace eng
