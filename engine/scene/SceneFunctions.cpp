/*
 * Connects free function calls to the scene manager and its lifecycle. Destruction is queued with
 * the manager that owns the object, while instantiation runs a template's builder inside a build
 * scope, so hooks wait until the new tree is placed. The searches walk the loaded scenes and skip
 * objects that are inactive in the hierarchy.
 */
#include "engine/scene/SceneFunctions.h"

#include "engine/core/Service.h"
#include "engine/log/Log.h"

namespace eng {

SceneManager& CurrentScenes() {
  return Service<SceneManager>::Get();
}

void Destroy(Object& object) {
  // The cast pointer's static type selects the matching overload below; passing the Object itself
  // would call this function again.
  if (auto* o = dynamic_cast<SceneObject*>(&object)) return Destroy(*o);
  if (auto* c = dynamic_cast<Component*>(&object)) return Destroy(*c);
  Log::Warning("Destroy: \"" + object.Name() + "\" is not a scene object or component; ignored.");
}

void Destroy(SceneObject& object) {
  object.OwnerScene().Manager().Life().QueueDestroy(object);
}

void Destroy(Component& component) {
  component.Owner().OwnerScene().Manager().Life().QueueDestroy(component);
}

SceneObject& Instantiate(const ObjectTemplate& tpl, Transform* parent, bool keepWorld) {
  SceneManager& scenes = parent ? parent->Owner().OwnerScene().Manager() : CurrentScenes();
  Scene& scene = parent ? parent->Owner().OwnerScene() : scenes.ActiveScene();
  Lifecycle& life = scenes.Life();
  life.BeginBuild();
  SceneObject* made = nullptr;
  try {
    made = &tpl.Build(scene, parent);
  } catch (...) {
    // The scope has to close on failure too, or the build depth would stay above zero and later
    // components would never get their creation step.
    life.EndBuild();
    throw;
  }
  if (keepWorld && parent) {
    Transform& t = made->GetTransform();
    // Both local values are copied before either is written back as a world value. Under an
    // unrotated, unscaled parent at x 10, a template root at x 3 ends at world x 3, local x -7.
    // The scale is left alone.
    Vec3 p = t.LocalPosition();
    Quat r = t.LocalRotation();
    t.SetPosition(p);
    t.SetRotation(r);
  }
  life.EndBuild();
  return *made;
}

SceneObject& Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation, Transform* parent) {
  SceneManager& scenes = parent ? parent->Owner().OwnerScene().Manager() : CurrentScenes();
  Lifecycle& life = scenes.Life();
  // This outer scope keeps the inner Instantiate from being the outermost one, so creation hooks
  // run only after the position and rotation below are set.
  life.BeginBuild();
  SceneObject* made = nullptr;
  try {
    made = &Instantiate(tpl, parent, false);
    made->GetTransform().SetPosition(position);
    made->GetTransform().SetRotation(rotation);
  } catch (...) {
    life.EndBuild();
    throw;
  }
  life.EndBuild();
  return *made;
}

void DontDestroyOnLoad(SceneObject& object) {
  object.OwnerScene().Manager().DontDestroyOnLoad(object);
}

SceneObject* FindObject(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    for (Scene* s : CurrentScenes().LoadedScenes())
      if (SceneObject* o = s->Find(nameOrPath); o && o->ActiveInHierarchy()) return o;
    return nullptr;
  }
  // A plain name matches at any depth, not just among roots.
  for (SceneObject* o : CurrentScenes().AllObjects())
    if (o->ActiveInHierarchy() && o->Name() == nameOrPath) return o;
  return nullptr;
}

SceneObject* FindWithTag(std::string_view tag) {
  for (SceneObject* o : CurrentScenes().AllObjects())
    if (o->ActiveInHierarchy() && o->Tag() == tag) return o;
  return nullptr;
}

std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  for (SceneObject* o : CurrentScenes().AllObjects())
    if (o->ActiveInHierarchy() && o->Tag() == tag) out.push_back(o);
  return out;
}

}  // namespace eng
