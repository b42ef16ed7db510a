#pragma once
// Timed resumable routines as C++20 coroutines.
//
//   Routine Saver::PeriodicSave() {
//     co_await WaitSeconds(10);
//     for (;;) { Save(); co_await WaitSeconds(30); }
//   }
//   // in OnStart: periodic = StartRoutine(PeriodicSave());
//
// Waits: WaitSeconds (scaled), WaitRealSeconds (unscaled), NextFrame(),
// WaitUntil(pred), WaitWhile(pred), `co_await Child()` (a nested routine, part
// of this one: it stops with it), `co_await handle` (a separately started
// routine) and `co_await op` for any operation with `bool IsDone() const`.
// Rules for game code: routines are member functions (no coroutine lambdas),
// parameters by value, one co_await per statement, no references to the
// caller's locals.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class RoutineScheduler;
class Component;

enum class WaitKind { None, NextFrame, ScaledSeconds, UnscaledSeconds, Until, While };

// State shared by a started routine and the routines nested in it.
struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  WaitKind wait = WaitKind::None;
  double target = 0;  // clock value a timed wait resumes at
  std::function<bool()> predicate;
  long sinceFrame = 0;           // frame the wait began in: it is first checked in the next one
  std::coroutine_handle<> leaf;  // innermost suspended routine, resumed next
};

// Handle of a started routine; reads as done once it ended or was stopped.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
  // True when the routine ended, was stopped or never started.
  bool IsDone() const;
};

template <class T>
concept AsyncOperation = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      auto next = h.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h);
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Any operation with IsDone() is waited for by polling once per frame.
    template <class T>
    requires AsyncOperation<std::remove_cvref_t<T>> WaitAwaiter await_transform(T&& op) {
      if constexpr (std::is_lvalue_reference_v<T>) {
        auto* p = &op;
        return WaitAwaiter{WaitKind::Until, 0, [p] { return static_cast<bool>(p->IsDone()); }};
      } else {
        return WaitAwaiter{WaitKind::Until, 0, [o = std::remove_cvref_t<T>(std::forward<T>(op))] {
                             return static_cast<bool>(o.IsDone());
                           }};
      }
    }
    template <class T>
    requires(!AsyncOperation<std::remove_cvref_t<T>>) T && await_transform(T&& a)
    noexcept { return std::forward<T>(a); }
  };

  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  // A nested routine: runs inside this one until its end.
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{h_}; }

  explicit operator bool() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }
  Handle GetHandle() const { return h_; }

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Awaitables.
inline Routine::WaitAwaiter WaitSeconds(double seconds) {
  return {WaitKind::ScaledSeconds, seconds, {}};
}
inline Routine::WaitAwaiter WaitRealSeconds(double seconds) {
  return {WaitKind::UnscaledSeconds, seconds, {}};
}
inline Routine::WaitAwaiter NextFrame() {
  return {WaitKind::NextFrame, 0, {}};
}
inline Routine::WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return {WaitKind::Until, 0, std::move(pred)};
}
inline Routine::WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return {WaitKind::While, 0, std::move(pred)};
}

}  // namespace eng
