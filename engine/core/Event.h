#pragma once
// Static events of the game (multicast). Method listeners are added and
// removed like delegates ("+=" allows duplicates, "-=" removes the last
// match); lambda listeners are removed by their Subscription token.
// Raise() iterates a snapshot: changes made during a raise apply to the next
// one. The snapshot is the list itself, shared: a change made while a raise
// holds it copies the list first, so a raise costs no copy. A listener whose object (an eng::Object) is gone
// is skipped with a warning, so a leaked subscription shows in the log instead of crashing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace eng {

struct Subscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Subscription&) const = default;
};

namespace detail {

// A distinct address per member function, used to find a method listener again.
template <auto Method>
struct MethodTag {
  static constexpr char value = 0;
};

template <class... A>
struct Listener {
  std::uint64_t id = 0;
  std::function<void(A...)> fn;
  const void* object = nullptr;  // method listeners: the object
  const void* method = nullptr;  // method listeners: the MethodTag
  std::weak_ptr<const Object> life;
  bool tracked = false;  // the object is an engine Object owned by the engine

  bool Dead() const {
    if (!tracked) return false;
    auto p = life.lock();
    return !p || !p->IsAlive();
  }
};

template <class T>
void Track(const T* obj, std::weak_ptr<const Object>& life, bool& tracked) {
  if constexpr (std::is_base_of_v<Object, T>) {
    life = static_cast<const Object*>(obj)->weak_from_this();
    tracked = !life.expired();
  } else {
    tracked = false;
  }
}

template <class... A>
class ListenerList {
 public:
  using Items = std::vector<Listener<A...>>;
  std::uint64_t Push(Listener<A...> l) {
    l.id = ++next_;
    Items& items = Own();
    items.push_back(std::move(l));
    return items.back().id;
  }
  template <auto Method, class T>
  std::uint64_t PushMethod(T* obj) {
    Listener<A...> l;
    l.fn = [obj](A... args) { (obj->*Method)(std::forward<A>(args)...); };
    l.object = obj;
    l.method = &MethodTag<Method>::value;
    Track(obj, l.life, l.tracked);
    return Push(std::move(l));
  }
  template <auto Method, class T>
  void RemoveMethod(T* obj) {
    if (!items_) return;
    for (std::size_t i = items_->size(); i-- > 0;) {
      const Listener<A...>& l = (*items_)[i];
      if (l.object == obj && l.method == &MethodTag<Method>::value) {
        Items& items = Own();
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void Remove(Subscription s) {
    if (!items_) return;
    for (std::size_t i = 0; i < items_->size(); ++i) {
      if ((*items_)[i].id == s.id) {
        Items& items = Own();
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void Clear() { items_.reset(); }
  bool Empty() const { return !items_ || items_->empty(); }
  std::size_t Size() const { return items_ ? items_->size() : 0; }
  // The listeners as they are now, kept as they are by the holder.
  std::shared_ptr<const Items> Snapshot() const { return items_; }

  template <class... B>
  static void Call(const std::shared_ptr<const Items>& snapshot, const char* what, B&&... args) {
    if (!snapshot) return;
    for (const auto& l : *snapshot) {
      if (l.Dead()) {
        Log::Warning(std::string(what) + ": skipped a listener whose object was destroyed");
        continue;
      }
      l.fn(args...);
    }
  }

 private:
  // The list to change: a copy first while a raise (or a copied event) shares it.
  Items& Own() {
    if (!items_) {
      items_ = std::make_shared<Items>();
    } else if (items_.use_count() > 1) {
      items_ = std::make_shared<Items>(*items_);
    }
    return *items_;
  }
  std::shared_ptr<Items> items_;
  std::uint64_t next_ = 0;
};

}  // namespace detail

template <class... A>
class Event {
 public:
  template <auto Method, class T>
  void Add(T* obj) {
    list_.template PushMethod<Method>(obj);
  }
  template <auto Method, class T>
  void Remove(T* obj) {
    list_.template RemoveMethod<Method>(obj);
  }
  Subscription Add(std::function<void(A...)> fn) {
    detail::Listener<A...> l;
    l.fn = std::move(fn);
    return Subscription{list_.Push(std::move(l))};
  }
  // A lambda listener that is skipped once `owner` is destroyed.
  template <class T>
  Subscription Add(std::function<void(A...)> fn, const T* owner) {
    detail::Listener<A...> l;
    l.fn = std::move(fn);
    detail::Track(owner, l.life, l.tracked);
    return Subscription{list_.Push(std::move(l))};
  }
  void Remove(Subscription s) { list_.Remove(s); }
  void RemoveAll() { list_.Clear(); }
  bool HasListeners() const { return !list_.Empty(); }
  std::size_t ListenerCount() const { return list_.Size(); }

  void Raise(A... args) const {
    if (list_.Empty()) return;
    const auto snapshot = list_.Snapshot();
    detail::ListenerList<A...>::Call(snapshot, "Event", args...);
  }

 private:
  detail::ListenerList<A...> list_;
};

}  // namespace eng
