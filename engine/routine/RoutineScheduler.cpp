/*
 * Keeps started coroutines in a list and resumes them once their waits are met. Start runs a
 * routine to its first wait, where the awaiter writes the condition and the handle to resume into
 * the shared state. Ready tests that condition from the next frame on, and Resume goes back into
 * the coroutine. Ending, failing and being stopped all lead to Finish, which destroys the
 * coroutine but leaves its entry in the list. Compact erases such entries only when no Start or
 * Update is on the stack, so indexes and references held there stay valid.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace eng {
namespace {
// Engine waits compare with this tolerance so that float frame sums reach their targets.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

void Routine::WaitAwaiter::await_suspend(Handle h) {
  RoutineState* s = h.promise().state;
  // Start sets the state on a root and NestedAwaiter copies it to a child, so null means neither
  // has happened.
  if (!s) throw std::logic_error("a routine waited without being started through StartRoutine");
  const FrameClock& clock = s->scheduler->Clock();
  s->wait = kind;
  s->predicate = std::move(predicate);
  s->sinceFrame = clock.FrameCount();
  if (kind == WaitKind::ScaledSeconds) s->target = clock.Now() + seconds;
  if (kind == WaitKind::UnscaledSeconds) s->target = clock.UnscaledNow() + seconds;
  // For a nested routine this is the child's handle, so the next resume enters the child directly;
  // its FinalAwaiter later continues the parent without the scheduler.
  s->leaf = h;
}

bool RoutineHandle::IsDone() const {
  const RoutineScheduler* scheduler = Service<RoutineScheduler>::Find();
  if (!id || !scheduler) return true;
  return !scheduler->IsRunning(*this);
}

RoutineScheduler::RoutineScheduler(FrameClock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object* owner) {
  // The empty handle has id 0 and so reads as done.
  if (!routine || routine.Done()) return {};
  auto e = std::make_unique<Entry>();
  e->state.scheduler = this;
  e->state.id = ++nextId_;
  e->owner = owner;
  if (owner) e->ownerName = owner->Name();
  e->root = std::move(routine);
  e->root.GetHandle().promise().state = &e->state;
  e->state.leaf = e->root.GetHandle();
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  RoutineHandle handle{ref.state.id};
  // Holds back Compact while the body runs, since it may start or stop other routines and `ref`
  // must survive that.
  ++updating_;
  Resume(ref);
  --updating_;
  if (!updating_) Compact();
  return handle;
}

void RoutineScheduler::Resume(Entry& e) {
  e.running = true;
  e.state.wait = WaitKind::None;
  e.state.leaf.resume();
  e.running = false;
  // A child's exception is rethrown in its parent at the co_await, so one that no routine catches
  // ends up in the root's promise. It must be logged before Finish destroys that promise.
  auto h = e.root.GetHandle();
  if (h.done()) {
    if (h.promise().error) {
      try {
        std::rethrow_exception(h.promise().error);
      } catch (const std::exception& ex) {
        Log::Exception("Routine of " + e.ownerName + ": " + ex.what(), e.owner);
      } catch (...) {
        Log::Exception("Routine of " + e.ownerName + ": unknown exception", e.owner);
      }
    }
    Finish(e);
  } else if (e.stopped) {
    Finish(e);
  }
}

void RoutineScheduler::Finish(Entry& e) {
  e.finished = true;
  e.stopped = true;
  e.state.leaf = {};
  e.state.predicate = nullptr;
  // Destroying the root destroys the nested routines it holds.
  Routine dead = std::move(e.root);
}

bool RoutineScheduler::Ready(Entry& e) {
  const RoutineState& s = e.state;
  // A wait begun in frame 7 is first tested in frame 8, even WaitSeconds(0) or a predicate that is
  // already true.
  if (clock_.FrameCount() <= s.sinceFrame) return false;
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return clock_.Now() >= s.target - kWaitTolerance;
    case WaitKind::UnscaledSeconds:
      return clock_.UnscaledNow() >= s.target - kWaitTolerance;
    case WaitKind::Until:
      // An empty predicate counts as met, for Until and While alike, so the routine does not hang.
      return !s.predicate || s.predicate();
    case WaitKind::While:
      return !s.predicate || !s.predicate();
  }
  return true;
}

void RoutineScheduler::Update() {
  ++updating_;
  // Routines started during this step are not looked at before the next frame.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The reference outlives a reallocation of entries_ by a nested Start, because the entry
    // itself is on the heap.
    Entry& e = *entries_[i];
    if (e.finished || e.stopped) continue;
    bool ready = false;
    try {
      ready = Ready(e);
    } catch (const std::exception& ex) {
      Log::Exception("Routine of " + e.ownerName + ": wait condition threw: " + ex.what(), e.owner);
      Finish(e);
      continue;
    } catch (...) {
      Log::Exception("Routine of " + e.ownerName + ": wait condition threw", e.owner);
      Finish(e);
      continue;
    }
    if (ready) Resume(e);
  }
  --updating_;
  if (!updating_) Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& e : entries_) {
    if (e->state.id != handle.id || e->finished) continue;
    // This makes IsRunning false at once, even if the routine still has code to run before its
    // next wait.
    e->stopped = true;
    // A routine stopping itself ends at its next wait.
    if (!e->running) Finish(*e);
  }
  if (!updating_) Compact();
}

void RoutineScheduler::StopAllOwnedBy(const Object* owner) {
  if (!owner) return;
  for (auto& e : entries_) {
    if (e->owner != owner || e->finished) continue;
    e->stopped = true;
    if (!e->running) Finish(*e);
  }
  if (!updating_) Compact();
}

void RoutineScheduler::StopAll() {
  for (auto& e : entries_) {
    if (e->finished) continue;
    e->stopped = true;
    if (!e->running) Finish(*e);
  }
  if (!updating_) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& e : entries_)
    if (e->state.id == handle.id) return !e->stopped && !e->finished;
  return false;
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

std::size_t RoutineScheduler::CountOwnedBy(const Object* owner) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [owner](const auto& e) { return !e->stopped && e->owner == owner; }));
}

// Erasing keeps the order of the remaining entries, which is the order Update resumes them in.
void RoutineScheduler::Compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [this](const auto& e) { return e->finished && !e->running; }),
                 entries_.end());
}

}  // namespace eng
