#include "presentation/scene/BuildScreenHelpers.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace {

// The see-through control sits at the card's lower right corner.
constexpr eng::Vec2 kSeeThroughPosition{400, -700};
constexpr eng::Vec2 kSeeThroughSize{140, 140};
// The mission tab hangs at the left edge under the resource bar; on the dice
// board it moves down below the dice counter.
constexpr eng::Vec2 kMissionTabPosition{-390, 560};
constexpr eng::Vec2 kMissionTabDicePosition{-390, 300};
constexpr eng::Vec2 kMissionTabSize{300, 170};

eng::RectTransform& RectOf(eng::SceneObject& o) {
  return static_cast<eng::RectTransform&>(o.GetTransform());
}

void Stretch(eng::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace

SafeAreaFitter& BuildSafeAreaPanel(eng::Scene& scene, eng::SceneObject& canvas) {
  auto& panel = scene.CreateRectObject("SafeArea", &canvas.GetTransform());
  Stretch(RectOf(panel));
  return panel.AddComponent<SafeAreaFitter>();
}

SeeThroughObjects BuildSeeThroughControl(eng::Scene& scene, eng::SceneObject& actionCanvas) {
  auto& cardObject = scene.CreateRectObject("DecisionCard", &actionCanvas.GetTransform());
  Stretch(RectOf(cardObject));
  auto& card = cardObject.AddComponent<eng::CanvasGroup>();

  auto& controlObject = scene.CreateRectObject("SeeThroughButton", &actionCanvas.GetTransform());
  RectOf(controlObject).SetAnchoredPosition(kSeeThroughPosition);
  RectOf(controlObject).SetSizeDelta(kSeeThroughSize);
  auto& image = controlObject.AddComponent<eng::Image>();
  // A plain widget, so that the control is listed and can be held like a button.
  controlObject.AddComponent<eng::Selectable>().targetGraphic = &image;
  auto& control = controlObject.AddComponent<InvisibilityImageHandler>();
  control._actionCanvasGroup = &card;
  control._visibilitySprite = std::make_shared<eng::Sprite>("EyeOpen", kSeeThroughSize);
  control._invisibilitySprite = std::make_shared<eng::Sprite>("EyeClosed", kSeeThroughSize);
  return SeeThroughObjects{card, control};
}

MissionTabOpenPositionHandler& BuildMissionTab(eng::Scene& scene, eng::SceneObject& missionCanvas) {
  auto& tab = scene.CreateRectObject("MissionTab", &missionCanvas.GetTransform());
  RectOf(tab).SetAnchoredPosition(kMissionTabPosition);
  RectOf(tab).SetSizeDelta(kMissionTabSize);
  auto& handler = tab.AddComponent<MissionTabOpenPositionHandler>();
  handler._dicePosition = kMissionTabDicePosition;
  return handler;
}
