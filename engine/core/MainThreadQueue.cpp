/*
 * Moves callbacks from posting threads to the draining one, with a single mutex around the shared
 * queue.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace eng {

void MainThreadQueue::Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    // Only the swap holds the lock. A callback may therefore call Post() itself: std::mutex is not
    // recursive, so running callbacks under the lock would deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& fn : batch) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(std::string("Main-thread callback: ") + e.what());
    } catch (...) {
      Log::Exception("Main-thread callback: unknown exception");
    }
  }
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

// A batch that Drain() has already taken still runs.
void MainThreadQueue::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
}

}  // namespace eng
