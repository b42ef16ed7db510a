#pragma once
// An object template ("prefab"): a named builder that creates an object tree.
// Registered in Resources under a path ("Levels/Level-1") or held by scene
// fields; its identity is the template object itself.
#include <functional>
#include <string>

#include "engine/res/Asset.h"

namespace eng {

class Scene;
class SceneObject;
class Transform;

class ObjectTemplate : public Asset {
 public:
  using Builder = std::function<SceneObject&(Scene&, Transform* parent)>;

  ObjectTemplate(std::string name, Builder builder) : Asset(std::move(name)), builder_(std::move(builder)) {}

  // Engine use: runs the builder (Instantiate opens the build scope around it).
  SceneObject& Build(Scene& scene, Transform* parent) const { return builder_(scene, parent); }
  bool IsValid() const { return static_cast<bool>(builder_); }

 private:
  Builder builder_;
};

}  // namespace eng
