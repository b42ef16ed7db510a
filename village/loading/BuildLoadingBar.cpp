/*
 * Hangs the bar object under the mover's transform but puts the handler on the mover itself, so
 * hiding the bar never deactivates the component that times it.
 */
#include "village/loading/BuildLoadingBar.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

LoadingHandler& BuildLoadingBar(eng::Scene& scene, eng::SceneObject& mover, eng::Vec3 at, double speed,
                                double minimum, double maximum) {
  eng::SceneObject& bar = scene.CreateObject("LoadingBar", &mover.GetTransform());
  bar.GetTransform().SetLocalPosition(at);
  auto& fill = scene.CreateObject("Fill", &bar.GetTransform()).AddComponent<eng::Image>();
  fill.SetType(eng::ImageType::Filled);
  fill.SetFillMethod(eng::FillMethod::Horizontal);
  auto& handler = mover.AddComponent<LoadingHandler>();
  // Both references must be set before a run starts, because ActivateProduction returns early
  // without them.
  handler._loadingObject = &bar;
  handler._fillImage = &fill;
  handler.SetData(speed, minimum, maximum);
  return handler;
}
