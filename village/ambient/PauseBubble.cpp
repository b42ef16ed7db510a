#include "village/ambient/PauseBubble.h"

#include "presentation/scene/UiBuilder.h"

namespace {

constexpr eng::Vec2 kBubbleSize{10, 10};

}  // namespace

RandomPause& AddPauseBubble(eng::Scene& scene, eng::SceneObject& mover, PauseUnitTypes kind, eng::Vec3 at) {
  UiBuilder ui(scene);
  eng::SceneObject& bubble = scene.CreateRectObject("PauseBubble", &mover.GetTransform());
  auto& canvas = bubble.AddComponent<eng::Canvas>();
  canvas.renderMode = eng::RenderMode::WorldSpace;
  UiBuilder::RectOf(bubble).SetSizeDelta(kBubbleSize);
  bubble.GetTransform().SetLocalPosition(at);
  bubble.GetTransform().SetLocalScale(eng::Vec3::One() * RandomPause::kRestScale);
  // The bubble is drawn over the village, so a tap on it reaches the mover
  // even where another object's tap box lies over the mover itself.
  eng::Button& tap = ui.Button(bubble, "IncidentIcon", {0, 0}, kBubbleSize, "");
  eng::Image& icon = *tap.Owner().GetComponent<eng::Image>();
  eng::Image& ring = ui.Image(bubble, "RepairRing", nullptr, {0, 0}, kBubbleSize);
  ring.SetRaycastTarget(false);
  ring.SetType(eng::ImageType::Filled);
  ring.SetFillMethod(eng::FillMethod::Radial360);
  ring.SetFillAmount(0);
  bubble.SetActive(false);

  auto& pause = mover.AddComponent<RandomPause>();
  pause.PauseUnitType = kind;
  pause._canvas = &canvas;
  pause._image = &icon;
  pause._filledImage = &ring;
  tap.OnClick.AddPersistent<&RandomPause::Tap>(&pause);
  return pause;
}
