#pragma once
// Weak handle to an engine Object. Reads as null once the object's owner
// released it (destroyed objects are released at the end of their frame).
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Assign(p); }
  Ref(T& r) { Assign(&r); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Assign(other.Get());
  }

  // Null once the object was released or marked dead at the end of its frame.
  T* Get() const {
    if (!ptr_ || weak_.expired()) return nullptr;
    return static_cast<const Object*>(ptr_)->IsAlive() ? ptr_ : nullptr;
  }
  T* operator->() const {
    T* p = Get();
    if (!p)
      throw MissingReference("The object of type " + std::string(typeid(T).name()) +
                             " has been destroyed but you are still trying to access it.");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ptr_ = nullptr;
    weak_.reset();
  }

 private:
  void Assign(T* p) {
    ptr_ = p;
    if (p) weak_ = static_cast<const Object*>(p)->weak_from_this();
  }
  T* ptr_ = nullptr;
  std::weak_ptr<const Object> weak_;
};

}  // namespace eng
