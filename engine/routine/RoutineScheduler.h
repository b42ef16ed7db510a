#pragma once
// Runs started routines: each resumes at step 9 of the frame loop, in start
// order, once its wait is satisfied. A wait begun in frame N is first checked
// in frame N+1; a timed wait of s seconds begun at clock t resumes in the first
// frame whose clock (scaled or unscaled) is >= t + s - 1e-6.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace eng {

class FrameClock;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(FrameClock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the body synchronously up to its first wait. `owner` (may be null)
  // names the routine in the log and stops it when it goes away.
  RoutineHandle Start(Routine routine, const Object* owner = nullptr);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const Object* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;
  std::size_t CountOwnedBy(const Object* owner) const;

  // Step 9 of the frame loop.
  void Update();

  const FrameClock& Clock() const { return clock_; }

 private:
  struct Entry {
    RoutineState state;
    Routine root;
    const Object* owner = nullptr;
    std::string ownerName;
    bool stopped = false;
    bool finished = false;
    bool running = false;  // on the call stack right now
  };
  bool Ready(Entry& e);
  void Resume(Entry& e);
  void Finish(Entry& e);
  void Compact();

  FrameClock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 0;
  int updating_ = 0;
};

}  // namespace eng
