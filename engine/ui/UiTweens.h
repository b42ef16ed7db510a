#pragma once
// Tween shortcuts of the interface and render data, on the tween engine's
// generic To(getter, setter, end, duration); each sets its object as target.
#include "engine/tween/Tw.h"

namespace eng {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class SkinnedMeshRenderer;
class Slider;
class SpriteRenderer;

namespace tw {

Tween Fade(Graphic& g, float alpha, float duration);
Tween Fade(CanvasGroup& g, float alpha, float duration);
Tween Fade(SpriteRenderer& r, float alpha, float duration);
Tween Color(Graphic& g, eng::Color end, float duration);
Tween Color(SpriteRenderer& r, eng::Color end, float duration);
Tween Fill(Image& image, float fillAmount, float duration);
Tween Value(Slider& slider, float value, float duration);
Tween FieldOfView(Camera& camera, float degrees, float duration);
// The weight (0..100) of one blend shape of a skinned mesh.
Tween BlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float weight, float duration);

}  // namespace tw
}  // namespace eng
