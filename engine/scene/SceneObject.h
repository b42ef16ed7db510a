#pragma once
// An object of a scene: a name, a tag, a layer, an active flag, a transform
// (always its first component) and further components.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"

namespace eng {

class Scene;
class Transform;

class SceneObject : public Object {
 public:
  SceneObject(std::string name, Scene& scene);
  ~SceneObject() override;

  void SetName(std::string name);
  Transform& GetTransform() const { return *transform_; }
  Scene& OwnerScene() const { return *scene_; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(std::move(c), T::ExecutionOrder, !std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>,
           !std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>,
           !std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>,
           !std::is_same_v<decltype(&T::OnPointerDownOnCollider), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::OnPointerUpOnCollider), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::OnPointerClickOnCollider), void (Component::*)()>,
           !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnContactStay), void (Component::*)(Collider&)>);
    return ref;
  }

  // The first component that is a T; the answer is kept per type until the
  // object's components change, so asking again costs a short look-up.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(LookUp<T>().first);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    const ComponentLookup l = LookUp<T>();
    if (l.count == 0) return {};
    if (l.count == 1) return {static_cast<T*>(l.first)};
    std::vector<T*> out;
    out.reserve(static_cast<std::size_t>(l.count));
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Calls f on each component that is a T, in order, until f returns true;
  // whether one did. Unlike GetComponents it makes no list for one or none.
  template <class T, class F>
  bool AnyComponent(F&& f) const {
    const ComponentLookup l = LookUp<T>();
    if (l.count == 0) return false;
    if (l.count == 1) return f(static_cast<T*>(l.first));
    for (T* t : GetComponents<T>())
      if (f(t)) return true;
    return false;
  }
  // This object and its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    AnyInSubtree(includeInactive, [&](SceneObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    AnyInSubtree(includeInactive, [&](SceneObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return false;
    });
    return out;
  }
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->ParentObject())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  SceneObject* ParentObject() const;
  // This object and its descendants in depth-first order; inactive branches
  // are left out unless asked for.
  std::vector<SceneObject*> Subtree(bool includeInactive = true) const;
  // The same into out (cleared first), reusing its memory.
  void Subtree(bool includeInactive, std::vector<SceneObject*>& out) const;
  // Calls f(object) over the same objects in the same order, without
  // gathering them, until f returns true; true when it did. f must not
  // change the hierarchy.
  template <class F>
  bool AnyInSubtree(bool includeInactive, F&& f) const {
    using Fn = std::remove_reference_t<F>;
    return VisitSubtree(
        includeInactive, [](SceneObject& o, void* fn) { return (*static_cast<Fn*>(fn))(o); }, &f);
  }

 private:
  bool VisitSubtree(bool includeInactive, bool (*visit)(SceneObject&, void*), void* fn) const;
  friend class Scene;
  friend class SceneManager;
  friend class Lifecycle;
  friend class Transform;
  friend class Component;
  void Attach(std::shared_ptr<Component> c, int order, bool update, bool fixed, bool late, bool pointer,
              bool overlaps);
  void AttachTransform(std::shared_ptr<Transform> t);

  // What a component type finds on this object: the first match (as a
  // pointer to that type) and how many there are.
  struct ComponentLookup {
    const std::type_info* type;
    void* first;
    int count;
  };
  template <class T>
  ComponentLookup LookUp() const {
    return LookUp(typeid(T), &Component::CastTo<T>);
  }
  // `cast` is Component::CastTo of the type; asked once per type until the components change.
  ComponentLookup LookUp(const std::type_info& type, void* (*cast)(Component*)) const;
  // The components changed: every kept look-up goes.
  void ComponentsChanged() const {
    lookups_.clear();
    SceneChanges::Note();
  }

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  mutable std::vector<ComponentLookup> lookups_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
};

}  // namespace eng
