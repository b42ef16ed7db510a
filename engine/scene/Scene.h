#pragma once
// A loaded scene: the objects it owns, in creation order. Objects are created
// through CreateObject; while a build scope is open (a scene builder or a
// template builder runs) no hook fires, and when it closes the creation and
// enable steps run for every active component of what was built.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace eng {

class SceneManager;
class RectTransform;

class Scene {
 public:
  Scene(SceneManager& manager, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // -1 for scenes made at run time and the persistent scene.
  int BuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }
  SceneManager& Manager() const { return manager_; }

  // A new object (active) at the root or under `parent` (which must be in this scene).
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A new interface object whose transform is a RectTransform.
  SceneObject& CreateRectObject(std::string name, Transform* parent = nullptr);

  std::vector<SceneObject*> RootObjects() const;
  const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects_; }
  std::size_t ObjectCount() const { return objects_.size(); }
  // Root object by name, then descendants by "Root/Child/Grandchild"; null when missing.
  SceneObject* Find(std::string_view path) const;

  // Closes the build scope this scene was opened with (SceneManager::CreateScene);
  // the creation and enable steps of everything built run now. No effect when closed.
  void FinishBuild();
  bool InBuild() const { return openBuild_; }

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class Transform;
  friend class Lifecycle;
  SceneObject& Make(std::string name, Transform* parent, bool rect);

  SceneManager& manager_;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  bool openBuild_ = false;
  std::vector<std::shared_ptr<SceneObject>> objects_;
};

}  // namespace eng
