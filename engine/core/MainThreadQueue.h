#pragma once
// Callbacks posted from anywhere (SDK results, downloads, web answers) run on
// the frame loop at step 2, in post order. Thread-safe. A callback posted while
// the queue drains runs in the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
 public:
  void Post(std::function<void()> fn);
  // Runs what was posted before this call; exceptions are logged.
  void Drain();
  std::size_t Pending() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace eng
