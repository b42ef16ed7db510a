#pragma once
// Base of every behaviour attached to a scene object. The engine calls the
// hooks; a hook that throws is logged with the component's name and the frame
// goes on. Per-frame hooks cost nothing unless a type overrides them
// (AddComponent enrols only overriding types in the per-frame lists).
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {

class SceneObject;
class Transform;
class Collider;
class Lifecycle;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const { return *transform_; }
  const std::string& Tag() const;
  bool CompareTag(const std::string& tag) const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (the enable step ran).
  bool IsActiveAndEnabled() const { return live_; }

  // The components of the owner (GetComponent), of the owner and its
  // descendants depth first (InChildren; inactive branches left out unless
  // asked for) and of the owner and then its ancestors (InParent).
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(OwnerFirst(typeid(T), &CastTo<T>));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return All<T>(OwnerComponents());
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return First<T>(ComponentsBelow(includeInactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return All<T>(ComponentsBelow(includeInactive));
  }
  template <class T>
  T* GetComponentInParent() const {
    return First<T>(ComponentsAbove());
  }

  // Runs the routine up to its first wait; it belongs to this component and
  // stops when the object is deactivated or destroyed. On an inactive object
  // nothing starts and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lower runs first in the start pass and the per-frame lists; redeclare in a
  // derived type to change it.
  static constexpr int ExecutionOrder = 0;
  int Order() const { return order_; }
  long CreationSequence() const { return seq_; }
  // Demangled type name, for log messages.
  std::string TypeName() const;

  // Whether the type overrides one of the pointer hooks on its object's collider.
  bool HandlesColliderPointer() const { return hasColliderPointer_; }
  // Whether the type overrides one of the trigger or contact hooks.
  bool HandlesOverlaps() const { return hasOverlaps_; }

  bool CreateRan() const { return created_; }
  bool StartRan() const { return started_; }

 public:  // hooks: public so the engine sees overrides; only the engine calls them
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnContactStay(Collider&) {}
  // A press on the object's collider (not over the interface), its release,
  // and the click when the release hits the same collider.
  virtual void OnPointerDownOnCollider() {}
  virtual void OnPointerUpOnCollider() {}
  virtual void OnPointerClickOnCollider() {}

 private:
  friend class SceneObject;
  friend class Lifecycle;

  const std::vector<std::shared_ptr<Component>>& OwnerComponents() const;
  // The owner's first component of the type (through its kept look-ups).
  void* OwnerFirst(const std::type_info& type, void* (*cast)(Component*)) const;
  template <class T>
  static void* CastTo(Component* c) {
    return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(c));
  }
  std::vector<Component*> ComponentsBelow(bool includeInactive) const;
  std::vector<Component*> ComponentsAbove() const;
  template <class T, class List>
  static T* First(const List& components) {
    for (const auto& c : components)
      if (auto* t = dynamic_cast<T*>(&*c)) return t;
    return nullptr;
  }
  template <class T, class List>
  static std::vector<T*> All(const List& components) {
    std::vector<T*> out;
    for (const auto& c : components)
      if (auto* t = dynamic_cast<T*>(&*c)) out.push_back(t);
    return out;
  }

  SceneObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's
  int order_ = 0;
  long seq_ = 0;
  bool enabled_ = true;
  bool created_ = false;  // creation step ran
  bool live_ = false;     // enable step ran and no disable step since
  bool started_ = false;  // start step ran
  bool startQueued_ = false;
  bool dead_ = false;  // released at the end of this frame's destruction
  bool hasUpdate_ = false, hasFixedUpdate_ = false, hasLateUpdate_ = false, hasColliderPointer_ = false;
  bool hasOverlaps_ = false;
};

}  // namespace eng
