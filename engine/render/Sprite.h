#pragma once
// Image assets, compared by identity: a sprite (size in pixels) and a font.
#include "engine/math/Vec2.h"
#include "engine/res/Asset.h"

namespace eng {

class Sprite : public Asset {
 public:
  explicit Sprite(std::string name, Vec2 size = {100, 100}) : Asset(std::move(name)), size_(size) {}
  Vec2 Size() const { return size_; }

 private:
  Vec2 size_;
};

class Font : public Asset {
 public:
  using Asset::Asset;
};

}  // namespace eng
