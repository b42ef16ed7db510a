#pragma once
// A sprite drawn in the world. Data only.
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace eng {

class SpriteRenderer : public Component {
 public:
  AssetRef<Sprite> sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }
};

}  // namespace eng
