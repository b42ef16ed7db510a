#pragma once
// Free functions of the scene layer, as game code calls them.
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace eng {

SceneManager& CurrentScenes();

// Destroys at the end of the frame: the object is still found until then.
void Destroy(Object& object);
void Destroy(SceneObject& object);
void Destroy(Component& component);

// Builds the template under `parent` (its scene) or in the active scene, then
// runs the creation and enable steps of the new subtree. With keepWorld the
// template's root values are taken as world values.
SceneObject& Instantiate(const ObjectTemplate& tpl, Transform* parent = nullptr, bool keepWorld = false);
SceneObject& Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation,
                         Transform* parent = nullptr);

void DontDestroyOnLoad(SceneObject& object);

// An active object by name ("Name") or by path from a root ("Root/Child"), or null.
SceneObject* FindObject(std::string_view nameOrPath);

// An active object with this tag (creation order), or null.
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

// The first component of type T over every loaded scene, in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* best = nullptr;
  for (SceneObject* o : CurrentScenes().AllObjects()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    for (T* t : o->GetComponents<T>()) {
      if (!best || t->CreationSequence() < best->CreationSequence()) best = t;
    }
  }
  return best;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (SceneObject* o : CurrentScenes().AllObjects()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](T* a, T* b) { return a->CreationSequence() < b->CreationSequence(); });
  return out;
}

}  // namespace eng
