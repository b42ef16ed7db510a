#pragma once
// Base of the game's single-instance managers: `T::GetInstance()` answers the
// one component of type T of the running game.
//
//   class PopUpManager : public Singleton<PopUpManager> { ... };
//
// The creation step registers the component; a second component of the same
// type logs a warning and destroys its own scene object. A lookup before T's
// creation step ran (from another component's creation step) finds T by a
// scene search. A subclass with a creation step of its own calls
// Singleton<T>::OnCreate() first and stops when IsDuplicate() is true.
//
// Lifetime: a destroyed component is never handed out (the registration
// reads empty once it is destroyed, whether or not a subclass's own destroy
// step calls the base one), a new instance that registers clears the quitting
// mark, and the quitting mark is set only when the application quits. So a
// scene loaded again by the developer tools finds its new managers.
#include <string>

#include "core/singleton/TypeNames.h"
#include "engine/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneFunctions.h"

template <class T>
class Singleton : public eng::Component {
 public:
  // The registered instance; when none is registered, the first live T of the
  // loaded scenes (registered from then on). Null while the application
  // quits, and null with an error in the log when the scene has no T.
  static T* GetInstance() {
    if (*isQuitting_) return nullptr;
    if (T* live = RegisteredInstance()) return live;
    T* found = SearchScene();
    if (found) {
      instance_ = eng::Ref<T>(found);
    } else {
      eng::Log::Error("[Singleton] An instance of " + TypeName() +
                      " is needed in the scene, but there is none. Please add one to a GameObject.");
    }
    return found;
  }

  // The registered live instance or null: no search and no message (for
  // callers that only ask whether the manager is there).
  static T* RegisteredInstance() {
    T* p = instance_->Get();
    return p && p->IsAlive() ? p : nullptr;
  }

  static bool IsQuitting() { return *isQuitting_; }
  // The type name used in the messages (without namespaces).
  static std::string TypeName() { return singleton_detail::PlainTypeName(typeid(T)); }

  void OnCreate() override {
    T* self = static_cast<T*>(this);
    T* current = RegisteredInstance();
    // An instance already on its way out (destroyed this frame) gives way.
    if (!current || current == self || Leaving(*current)) {
      instance_ = eng::Ref<T>(self);
      *isQuitting_ = false;
      return;
    }
    duplicate_ = true;
    eng::Log::Warning("[Singleton] Another instance of " + TypeName() +
                          " was found. Destroying the duplicate on '" + Owner().Name() + "'.",
                      this);
    eng::Destroy(Owner());
  }

  void OnDestroy() override {
    if (instance_->Get() == static_cast<T*>(this)) instance_->Reset();
  }

  void OnAppQuit() override { *isQuitting_ = true; }

 protected:
  // True when the creation step found another registered instance: this
  // component's object is on its way out and it should do nothing more.
  bool IsDuplicate() const { return duplicate_; }

 private:
  // Destroyed this frame: the component or its scene object.
  static bool Leaving(const T& t) { return t.IsDestroyPending() || t.Owner().IsDestroyPending(); }
  static T* SearchScene() {
    if (!eng::Engine::HasCurrent()) return nullptr;
    for (T* t : eng::FindObjectsOfType<T>(false)) {
      if (t->IsAlive() && !Leaving(*t)) return t;
    }
    return nullptr;
  }

  static inline eng::ProcessStatic<eng::Ref<T>> instance_{};
  static inline eng::ProcessStatic<bool> isQuitting_{false};
  bool duplicate_ = false;
};
