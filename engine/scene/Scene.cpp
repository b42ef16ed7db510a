/*
 * Creates objects into a scene's owning list and looks them up by root name or path. Both creation
 * calls end in Make, which links the parent, attaches the transform and lays it out inside a build
 * scope. Roots are not stored separately but filtered from the object list on each request.
 */
#include "engine/scene/Scene.h"

#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace eng {

Scene::Scene(SceneManager& manager, std::string name, int buildIndex)
    : manager_(manager), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
  return Make(std::move(name), parent, false);
}

SceneObject& Scene::CreateRectObject(std::string name, Transform* parent) {
  return Make(std::move(name), parent, true);
}

SceneObject& Scene::Make(std::string name, Transform* parent, bool rect) {
  // A child goes to its parent's scene, even when another scene was asked to create it.
  Scene& target = parent ? parent->Owner().OwnerScene() : *this;
  auto obj = std::make_shared<SceneObject>(std::move(name), target);
  SceneObject& ref = *obj;
  target.objects_.push_back(std::move(obj));
  SceneChanges::Note();
  // The object joins its parent before its transform's creation step can run.
  std::shared_ptr<Transform> t = rect ? std::make_shared<RectTransform>() : std::make_shared<Transform>();
  Transform& tr = *t;
  if (parent) {
    tr.parent_ = parent;
    parent->children_.push_back(&tr);
  }
  manager_.Life().BeginBuild();
  ref.AttachTransform(std::move(t));
  // Runs the first layout, so it must follow the parent link, and it precedes EndBuild so that
  // creation hooks meet the final position.
  if (rect) static_cast<RectTransform&>(tr).SetAnchoredPosition({0, 0});
  manager_.Life().EndBuild();
  return ref;
}

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->GetTransform().Parent()) out.push_back(o.get());
  return out;
}

SceneObject* Scene::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (SceneObject* r : RootObjects()) {
    if (r->Name() != head) continue;
    if (slash == std::string_view::npos) return r;
    // For "Root/Child/Grandchild" the transform search gets "Child/Grandchild". If it finds
    // nothing, the next root with the same name is tried.
    if (Transform* t = r->GetTransform().Find(path.substr(slash + 1))) return &t->Owner();
  }
  return nullptr;
}

void Scene::FinishBuild() {
  if (!openBuild_) return;
  // Cleared before EndBuild, whose hooks may call FinishBuild again; the scope must be closed just
  // once.
  openBuild_ = false;
  manager_.Life().EndBuild();
}

}  // namespace eng
