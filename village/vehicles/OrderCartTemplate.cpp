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
#include "engine/ui/Image.h"
#include "village/loading/LoadingHandler.h"
#include "village/vehicles/TwoConstantValueAnimationController.h"

namespace {

using json = nlohmann::json;

struct Reader {
  const json& root;
  std::string_view source;

  void Bad(const std::string& key) const {
    eng::Log::Error(fmt::format("{}: \"{}\" cannot be read; the cart keeps its default", source, key));
  }
  const json* At(const json& in, const char* key, const std::string& path) const {
    if (!in.is_object() || !in.contains(key)) {
      Bad(path);
      return nullptr;
    }
    return &in[key];
  }
  void Vec(const json& in, const char* key, const std::string& path, eng::Vec3& out) const {
    const json* v = At(in, key, path);
    if (!v) return;
    if (!eng::Json::ReadVec3(*v, out)) Bad(path);
  }
  template <class T>
  void Number(const json& in, const char* key, const std::string& path, T& out) const {
    const json* v = At(in, key, path);
    if (!v) return;
    if (!v->is_number()) return Bad(path);
    out = v->get<T>();
  }
  void Text(const json& in, const char* key, const std::string& path, std::string& out) const {
    const json* v = At(in, key, path);
    if (!v) return;
    if (!v->is_string() || v->get<std::string>().empty()) return Bad(path);
    out = v->get<std::string>();
  }
  const json& Group(const char* key) const {
    static const json none;
    const json* g = At(root, key, key);
    return g ? *g : none;
  }
};

}  // namespace

OrderCartTemplate OrderCartTemplate::Parse(std::string_view text, std::string_view source) {
  OrderCartTemplate out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: not an order cart; every default is kept", source));
    return out;
  }
  const Reader r{*root, source};
  r.Text(*root, "name", "name", out.name);
  r.Text(*root, "tag", "tag", out.tag);
  r.Number(*root, "stopDistance", "stopDistance", out.stopDistance);
  const json& collider = r.Group("collider");
  r.Vec(collider, "center", "collider.center", out.colliderCenter);
  r.Vec(collider, "size", "collider.size", out.colliderSize);
  const json& bar = r.Group("bar");
  r.Number(bar, "speed", "bar.speed", out.barSpeed);
  r.Number(bar, "minimum", "bar.minimum", out.barMinimum);
  r.Number(bar, "maximum", "bar.maximum", out.barMaximum);
  r.Vec(bar, "at", "bar.at", out.barAt);
  const json& load = r.Group("load");
  r.Text(load, "name", "load.name", out.loadName);
  r.Vec(load, "at", "load.at", out.loadAt);
  const json& looks = r.Group("looks");
  r.Text(looks, "moving", "looks.moving", out.movingLook);
  r.Text(looks, "standing", "looks.standing", out.standingLook);
  return out;
}

OrderCartTemplate OrderCartTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the order cart is missing; every default is kept", file.string()));
    return {};
  }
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
  cart.AddComponent<eng::Rigidbody>().SetKinematic(true);

  eng::SceneObject& bar = scene.CreateObject("LoadingBar", &cart.GetTransform());
  bar.GetTransform().SetLocalPosition(barAt);
  auto& fill = scene.CreateObject("Fill", &bar.GetTransform()).AddComponent<eng::Image>();
  fill.SetType(eng::ImageType::Filled);
  fill.SetFillMethod(eng::FillMethod::Horizontal);
  auto& handler = cart.AddComponent<LoadingHandler>();
  handler._loadingObject = &bar;
  handler._fillImage = &fill;
  handler.SetData(barSpeed, barMinimum, barMaximum);

  eng::SceneObject& load = scene.CreateObject(loadName, &cart.GetTransform());
  load.GetTransform().SetLocalPosition(loadAt);
  load.SetActive(false);

  eng::SceneObject& visual = scene.CreateObject("Visual", &cart.GetTransform());
  auto controller = std::make_shared<eng::AnimatorController>(name);
  controller->AddState(standingLook);
  controller->AddState(movingLook);
  visual.AddComponent<eng::Animator>().controller = controller;
  auto& looks = visual.AddComponent<TwoConstantValueAnimationController>();
  looks._activeStateName = movingLook;
  looks._passiveStateName = standingLook;

  return cart;
}
