#pragma once
// Delivers the local SDKs' callbacks on the frame loop, never inside the call
// that caused them: work posted now runs at the next Pump, work posted with a
// delay runs at the first Pump whose unscaled time reaches its due time.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class SdkDispatcher {
 public:
  // Runs at the next pump.
  void Post(std::function<void()> fn);
  // Runs at the first pump at or after now + seconds (unscaled time).
  void PostAfter(double seconds, std::function<void()> fn);
  // Called once a frame by the device services with the unscaled running time.
  // Only work posted before this pump began runs; work it posts waits for the next one.
  void Pump(double unscaledNow);
  std::size_t PendingCount() const { return pending_.size(); }
  void Clear() { pending_.clear(); }
  double Now() const { return now_; }

 private:
  struct Item {
    double due;
    std::uint64_t seq;
    std::function<void()> fn;
  };
  std::vector<Item> pending_;
  std::uint64_t nextSeq_ = 0;
  double now_ = 0;
};

}  // namespace eng
