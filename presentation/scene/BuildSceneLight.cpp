#include "presentation/scene/BuildSceneLight.h"

#include <memory>

#include "engine/math/Quat.h"

namespace {

// The family tree under a soft, high morning sun from the front left.
std::shared_ptr<SO_LightData> TreeLook() {
  auto look = std::make_shared<SO_LightData>("TreeLight");
  look->lightColor = eng::Color(1.0f, 0.96f, 0.88f, 1);
  look->rotation = {50, -30, 0};
  look->lightIntensity = 1.1f;
  look->shadowStrength = 0.6f;
  return look;
}

// The village in a warmer, lower afternoon light with firmer shadows.
std::shared_ptr<SO_LightData> VillageLook() {
  auto look = std::make_shared<SO_LightData>("TycoonLight");
  look->lightColor = eng::Color(1.0f, 0.9f, 0.76f, 1);
  look->rotation = {38, 125, 0};
  look->lightIntensity = 1.25f;
  look->shadowStrength = 0.85f;
  return look;
}

}  // namespace

SceneLightObjects BuildSceneLight(eng::Scene& scene) {
  auto& object = scene.CreateObject("DirectionalLight");
  auto& light = object.AddComponent<eng::Light>();
  auto& handler = object.AddComponent<LightHandler>();
  handler._treeData = TreeLook();
  handler._tycoonData = VillageLook();
  handler._light = &light;
  // The scene opens in the tree look; the state changes switch it from then on.
  handler.ChangeLightSettings(handler._treeData.get());
  return SceneLightObjects{light, handler};
}
