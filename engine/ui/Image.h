/*
 * Holds the settings that describe how a sprite is shown: type, fill method and amount, and aspect
 * flag. The setters only store their value and notify nobody, so a reader sees a change when it
 * next asks.
 */
#pragma once
// An image on a canvas: a sprite (compared by identity), a type and a fill amount.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  AssetRef<Sprite> GetSprite() const { return sprite_; }
  void SetSprite(AssetRef<Sprite> s) { sprite_ = std::move(s); }
  ImageType Type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float FillAmount() const { return fillAmount_; }
  // Clamps to 0..1: -0.2 becomes 0 and 1.5 becomes 1. A NaN fails both comparisons and is stored
  // as it is.
  void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }

 private:
  AssetRef<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace eng
