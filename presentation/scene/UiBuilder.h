#pragma once
// Small helpers the presentation builders use to lay out interface objects in
// code: root canvases scaled from a 1080 x 1920 reference, boxes placed by an
// anchor in their parent, labels, images and buttons with a caption.
// Positions are anchored positions in reference pixels.
//
//   UiBuilder ui(scene);
//   eng::SceneObject& canvas = ui.Canvas("StageFailCanvas", 0);
//   eng::Button& retry = ui.Button(canvas, "RetryButton", {0, -200}, {520, 140}, "Start a New Reign");
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class UiBuilder {
 public:
  // Anchor points in the parent's rectangle (the object's pivot sits on it).
  static constexpr eng::Vec2 kCenter{0.5f, 0.5f};
  static constexpr eng::Vec2 kTop{0.5f, 1};
  static constexpr eng::Vec2 kTopLeft{0, 1};
  static constexpr eng::Vec2 kBottom{0.5f, 0};

  explicit UiBuilder(eng::Scene& scene) : scene_(scene) {}

  // A root overlay canvas with a scaler and the given sorting order.
  eng::SceneObject& Canvas(const std::string& name, int sortingOrder);
  // An empty box of that size at the anchor of its parent.
  eng::SceneObject& Box(eng::SceneObject& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                        eng::Vec2 anchor = kCenter);
  // A label that lets pointer hits through to what lies below it.
  eng::TextLabel& Label(eng::SceneObject& parent, const std::string& name, const std::string& text,
                        eng::Vec2 position, eng::Vec2 size, float fontSize = 44, eng::Vec2 anchor = kCenter);
  eng::Image& Image(eng::SceneObject& parent, const std::string& name, eng::AssetRef<eng::Sprite> sprite,
                    eng::Vec2 position, eng::Vec2 size, eng::Vec2 anchor = kCenter);
  // A button on an image of the sprite, with a child label "Caption" (empty text: no label).
  eng::Button& Button(eng::SceneObject& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                      const std::string& caption, eng::AssetRef<eng::Sprite> sprite = nullptr,
                      eng::Vec2 anchor = kCenter);

  static eng::RectTransform& RectOf(eng::SceneObject& object) {
    return static_cast<eng::RectTransform&>(object.GetTransform());
  }

 private:
  eng::Scene& scene_;
};
