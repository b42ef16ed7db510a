#pragma once
// A sprite drawn in the world. Data only.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
 public:
  static constexpr float kPixelsPerUnit = 100;
  AssetRef<Sprite> sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }
  // The sprite at 100 pixels per unit in the object's x-y plane.
  Bounds WorldBounds() const override;
};

}  // namespace eng
