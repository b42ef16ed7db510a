#pragma once
// The trade post's order cart as the designers set it up in
// content/village/OrderCart.json: its traffic collider and tag, the length
// of its traffic ray, its loading bar (position and the data it has until
// the cart's rows give it theirs), its load model and the two looks of its
// visual, and, when the file has a "pause" group, the kind of incident mover
// it is and where its incident bubble floats. A value that cannot be read is
// reported and its default kept; a missing or broken file is reported and
// every default kept.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "village/ambient/PauseBubble.h"
#include "village/ambient/PauseTypes.h"
#include "village/vehicles/OrderCart.h"

struct OrderCartTemplate {
  std::string name = "OrderCart";
  std::string tag = Vehicle::kTrafficTag;
  eng::Vec3 colliderCenter{0, 1, 0};
  eng::Vec3 colliderSize{3, 3, 5};
  float stopDistance = 6;
  double barSpeed = 1;
  double barMinimum = 1;
  double barMaximum = 3;
  eng::Vec3 barAt{0, 7, 0};
  std::string loadName = "StoneLoad";
  eng::Vec3 loadAt{0, 2, -0.5f};
  std::string movingLook = "Move";
  std::string standingLook = "Idle";
  // Set: the random incidents may stop the cart as a mover of that kind.
  std::optional<PauseUnitTypes> pauseKind;
  eng::Vec3 pauseBubbleAt{0, 9, 0};

  static OrderCartTemplate Load(const std::filesystem::path& file);
  static OrderCartTemplate Parse(std::string_view text, std::string_view source);

  // One cart at `at` under `parent`: the cart object (tag, box collider, a
  // kinematic body, the cart and its bar) with its bar ("LoadingBar" with
  // its "Fill"), its load model (hidden) and its "Visual" (animator and the
  // animation hook), and its incident bubble when it is pausable.
  // Build it inside a build scope (a scene or template builder), or through
  // the object template, so that its parts meet in their creation steps.
  OrderCart& Build(eng::Scene& scene, eng::Transform* parent, eng::Vec3 at) const {
    return BuildAs<OrderCart>(scene, parent, at);
  }
  // The same as an object template ("prefab") for copies made while the game runs.
  std::shared_ptr<eng::ObjectTemplate> AsObjectTemplate() const { return AsObjectTemplateOf<OrderCart>(); }

  // The same body carrying another mover (the stone chain's carts share it).
  template <class T>
  T& BuildAs(eng::Scene& scene, eng::Transform* parent, eng::Vec3 at) const {
    eng::SceneObject& body = BuildBody(scene, parent, at);
    T& mover = body.AddComponent<T>();
    mover.stopDistance = stopDistance;
    mover._bags = body.GetTransform().Find(loadName);
    if (pauseKind) AddPauseBubble(scene, body, *pauseKind, pauseBubbleAt);
    return mover;
  }
  template <class T>
  std::shared_ptr<eng::ObjectTemplate> AsObjectTemplateOf() const {
    return std::make_shared<eng::ObjectTemplate>(
        name, [copy = *this](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
          return copy.BuildAs<T>(scene, parent, {}).Owner();
        });
  }

 private:
  eng::SceneObject& BuildBody(eng::Scene& scene, eng::Transform* parent, eng::Vec3 at) const;
};
