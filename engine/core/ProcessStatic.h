#pragma once
// A process-wide static of the game. Every static the game keeps (global state,
// single-instance registrations, static events) is declared as
//   static inline eng::ProcessStatic<T> name{initial};
// It registers itself once; ProcessStatics::ResetAll() (run when an Engine is
// torn down) puts every one back to its initial value, so a fresh Engine in a
// test starts like a fresh process.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace eng {

class ProcessStatics {
 public:
  // Restores every registered static to its initial value.
  static void ResetAll();
  static void Register(std::function<void()> reset);

 private:
  static std::vector<std::function<void()>>& Registry();
};

template <class T>
class ProcessStatic {
 public:
  template <class... A>
  explicit ProcessStatic(A&&... initial) : initial_(std::forward<A>(initial)...), value_(initial_) {
    ProcessStatics::Register([this] { value_ = initial_; });
  }
  ProcessStatic(const ProcessStatic&) = delete;
  ProcessStatic& operator=(const ProcessStatic&) = delete;

  T& Get() { return value_; }
  const T& Get() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  ProcessStatic& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  ProcessStatic& operator=(T&& v) {
    value_ = std::move(v);
    return *this;
  }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  void Reset() { value_ = initial_; }

 private:
  T initial_;
  T value_;
};

}  // namespace eng
