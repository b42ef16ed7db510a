/*
 * Keeps one queue of file replacements, shared under a single mutex and worked off by one thread
 * that the first write starts. Write adds or updates a job and wakes the thread; Run takes the
 * front job, writes it with the mutex released and stores a report if it failed. Deliver hands
 * those reports to whichever thread calls it, while Flush waits until nothing is queued or in
 * flight.
 */
#include "engine/storage/BackgroundWriter.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace eng {

BackgroundWriter::~BackgroundWriter() {
  {
    std::unique_lock lock(mutex_);
    // Run returns only once the queue is empty, so jobs still waiting are written before the join
    // ends.
    stop_ = true;
    held_ = false;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void BackgroundWriter::Write(std::filesystem::path file, Bytes bytes, FailureFn onFailure) {
  {
    std::unique_lock lock(mutex_);
    // The job in flight has already left the queue, so newer bytes for its file get their own
    // entry and are written after it.
    auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.file == file; });
    if (same != waiting_.end()) {
      same->bytes = std::move(bytes);
      same->onFailure = std::move(onFailure);
    } else {
      waiting_.push_back(Job{std::move(file), std::move(bytes), std::move(onFailure)});
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  if (held_) {
    held_ = false;
    wake_.notify_all();
  }
  idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void BackgroundWriter::Hold(bool held) {
  {
    std::unique_lock lock(mutex_);
    held_ = held;
  }
  wake_.notify_all();
}

void BackgroundWriter::Deliver() {
  std::vector<Report> reports;
  {
    std::unique_lock lock(mutex_);
    if (reports_.empty()) return;
    // Callbacks run after the lock is released, so one may call Write without deadlocking.
    reports.swap(reports_);
  }
  for (Report& r : reports) {
    if (!r.error.empty()) Log::Error(r.error);
    if (r.onFailure) r.onFailure(r.error);
  }
}

std::size_t BackgroundWriter::Pending() const {
  std::unique_lock lock(mutex_);
  return waiting_.size() + (writing_ ? 1 : 0);
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || (!waiting_.empty() && !held_); });
    if (waiting_.empty()) return;  // stopping with nothing left to write
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    // Unlocked during disk work so callers can keep queuing; writing_ keeps Flush waiting
    // meanwhile.
    lock.unlock();
    const std::string_view bytes(reinterpret_cast<const char*>(job.bytes->data()), job.bytes->size());
    std::optional<std::string> error = Files::TryWriteAtomic(job.file, bytes);
    lock.lock();
    writing_ = false;
    if (error) reports_.push_back(Report{std::move(*error), std::move(job.onFailure)});
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace eng
