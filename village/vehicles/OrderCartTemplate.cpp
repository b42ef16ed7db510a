/*
 * Turns the order cart's JSON settings into a struct and builds scene objects from it. Load reads
 * the file and hands its text to Parse, which begins with the struct's defaults and fills in the
 * fields one by one. BuildBody makes the parts that different movers share; BuildAs then adds the
 * mover itself and connects it to the load model.
 */
#include "village/vehicles/OrderCartTemplate.h"

#include <fmt/format.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "village/loading/BuildLoadingBar.h"
#include "village/scene/ContentFieldReader.h"
#include "village/vehicles/TwoConstantValueAnimationController.h"

namespace {

using json = nlohmann::json;

}  // namespace

OrderCartTemplate OrderCartTemplate::Parse(std::string_view text, std::string_view source) {
  OrderCartTemplate out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  // Well-formed JSON such as a list gets this far but has no named fields to read.
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: not an order cart; every default is kept", source));
    return out;
  }
  const ContentFieldReader r{source, "the cart keeps its default"};
  r.Text(*root, "name", "name", out.name);
  r.Text(*root, "tag", "tag", out.tag);
  r.Number(*root, "stopDistance", "stopDistance", out.stopDistance);
  const json& collider = r.Group(*root, "collider", "collider");
  r.Vec(collider, "center", "collider.center", out.colliderCenter);
  r.Vec(collider, "size", "collider.size", out.colliderSize);
  const json& bar = r.Group(*root, "bar", "bar");
  r.Number(bar, "speed", "bar.speed", out.barSpeed);
  r.Number(bar, "minimum", "bar.minimum", out.barMinimum);
  r.Number(bar, "maximum", "bar.maximum", out.barMaximum);
  r.Vec(bar, "at", "bar.at", out.barAt);
  const json& load = r.Group(*root, "load", "load");
  r.Text(load, "name", "load.name", out.loadName);
  r.Vec(load, "at", "load.at", out.loadAt);
  const json& looks = r.Group(*root, "looks", "looks");
  r.Text(looks, "moving", "looks.moving", out.movingLook);
  r.Text(looks, "standing", "looks.standing", out.standingLook);
  // The group is optional, and operator[] on a const json object requires the key to exist, so
  // contains has to come first.
  if (root->contains("pause")) {
    const json& pause = (*root)["pause"];
    std::string kind;
    r.Text(pause, "kind", "pause.kind", kind);
    out.pauseKind = ParsePauseUnitType(kind);
    // A kind that is not recognised is reported and leaves pauseKind unset, so BuildAs adds no
    // bubble. An empty kind is not reported here.
    if (!kind.empty() && !out.pauseKind) r.Bad("pause.kind");
    r.Vec(pause, "at", "pause.at", out.pauseBubbleAt);
  }
  return out;
}

OrderCartTemplate OrderCartTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the order cart is missing; every default is kept", file.string()));
    return {};
  }
  // Only the file name is passed on, so messages that use the source do not show the folder,
  // unlike the one above.
  return Parse(*text, file.filename().string());
}

eng::SceneObject& OrderCartTemplate::BuildBody(eng::Scene& scene, eng::Transform* parent,
                                               eng::Vec3 at) const {
  eng::SceneObject& cart = scene.CreateObject(name, parent);
  cart.GetTransform().SetPosition(at);
  cart.SetTag(tag);
  auto& box = cart.AddComponent<eng::BoxCollider>();
  box.center = colliderCenter;
  box.size = colliderSize;
  // Kinematic, so the cart is moved by code and not pushed about by physics forces.
  cart.AddComponent<eng::Rigidbody>().SetKinematic(true);

  // The bar is made before BuildAs adds the mover, because OrderCart::OnCreate looks for a
  // LoadingHandler on the same object.
  BuildLoadingBar(scene, cart, barAt, barSpeed, barMinimum, barMaximum);

  eng::SceneObject& load = scene.CreateObject(loadName, &cart.GetTransform());
  load.GetTransform().SetLocalPosition(loadAt);
  // Hidden because a new cart carries nothing. The child's name matters: BuildAs looks it up by
  // loadName to set _bags.
  load.SetActive(false);

  eng::SceneObject& visual = scene.CreateObject("Visual", &cart.GetTransform());
  auto controller = std::make_shared<eng::AnimatorController>(name);
  controller->AddState(standingLook);
  controller->AddState(movingLook);
  visual.AddComponent<eng::Animator>().controller = controller;
  auto& looks = visual.AddComponent<TwoConstantValueAnimationController>();
  // These have to name states that the controller above contains, so both places use the same two
  // fields.
  looks._activeStateName = movingLook;
  looks._passiveStateName = standingLook;

  return cart;
}
