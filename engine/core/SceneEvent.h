#pragma once
// Scene-bound listener lists (designer-bound call lists, button bindings).
// Persistent listeners are set by scene builders and always run before the
// listeners added at run time. Invoke() iterates a snapshot.
#include "engine/core/Event.h"

namespace eng {

template <class... A>
class SceneEvent {
 public:
  // Scene builders only.
  template <auto Method, class T>
  void AddPersistent(T* obj) {
    persistent_.template PushMethod<Method>(obj);
  }
  template <class T>
  void AddPersistent(std::function<void(A...)> fn, const T* owner) {
    detail::Listener<A...> l;
    l.fn = std::move(fn);
    detail::Track(owner, l.life, l.tracked);
    persistent_.Push(std::move(l));
  }
  void AddPersistent(std::function<void(A...)> fn) {
    detail::Listener<A...> l;
    l.fn = std::move(fn);
    persistent_.Push(std::move(l));
  }
  std::size_t PersistentCount() const { return persistent_.Size(); }

  Subscription AddListener(std::function<void(A...)> fn) {
    detail::Listener<A...> l;
    l.fn = std::move(fn);
    return Subscription{runtime_.Push(std::move(l))};
  }
  template <auto Method, class T>
  void AddListener(T* obj) {
    runtime_.template PushMethod<Method>(obj);
  }
  void RemoveListener(Subscription s) { runtime_.Remove(s); }
  template <auto Method, class T>
  void RemoveListener(T* obj) {
    runtime_.template RemoveMethod<Method>(obj);
  }
  // Runtime listeners only; persistent ones stay.
  void RemoveAllListeners() { runtime_.Clear(); }
  std::size_t ListenerCount() const { return runtime_.Size(); }

  void Invoke(A... args) const {
    if (persistent_.Empty() && runtime_.Empty()) return;
    const auto p = persistent_.Snapshot();
    const auto r = runtime_.Snapshot();
    detail::ListenerList<A...>::Call(p, "SceneEvent", args...);
    detail::ListenerList<A...>::Call(r, "SceneEvent", args...);
  }

 private:
  detail::ListenerList<A...> persistent_;
  detail::ListenerList<A...> runtime_;
};

}  // namespace eng
