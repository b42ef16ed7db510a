/*
 * Wraps single properties of interface and render objects as tweens. Each function pairs a getter
 * with a setter, gives both to To() with the end value and duration, and names the object as the
 * tween's target. The lambdas keep a plain pointer and use it unchecked, so the object must be
 * alive whenever the tween calls them. The std::function wrappers spell out the value type, which
 * cannot be deduced from a bare lambda.
 */
#include "engine/ui/UiTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace eng::tw {

// Toggle::ApplyGraphic() writes the same alpha on a checkmark, so a click during the fade competes
// with it.
Tween Fade(Graphic& g, float alpha, float duration) {
  Graphic* p = &g;
  return To(std::function<float()>([p] { return p->Alpha(); }),
            std::function<void(float)>([p](float a) { p->SetAlpha(a); }), alpha, duration)
      .SetTarget(g);
}

// A group's alpha multiplies into everything below it, so one tween fades a whole panel.
Tween Fade(CanvasGroup& g, float alpha, float duration) {
  CanvasGroup* p = &g;
  return To(std::function<float()>([p] { return p->Alpha(); }),
            std::function<void(float)>([p](float a) { p->SetAlpha(a); }), alpha, duration)
      .SetTarget(g);
}

Tween Fade(SpriteRenderer& r, float alpha, float duration) {
  SpriteRenderer* p = &r;
  // Touches the alpha channel alone, leaving red, green and blue free for other code to change
  // meanwhile.
  return To(std::function<float()>([p] { return p->color.a; }),
            std::function<void(float)>([p](float a) { p->color.a = a; }), alpha, duration)
      .SetTarget(r);
}

// The type is written eng::Color because plain Color names these functions inside tw.
Tween Color(Graphic& g, eng::Color end, float duration) {
  Graphic* p = &g;
  return To(std::function<eng::Color()>([p] { return p->GetColor(); }),
            std::function<void(eng::Color)>([p](eng::Color c) { p->SetColor(c); }), end, duration)
      .SetTarget(g);
}

Tween Color(SpriteRenderer& r, eng::Color end, float duration) {
  SpriteRenderer* p = &r;
  return To(std::function<eng::Color()>([p] { return p->color; }),
            std::function<void(eng::Color)>([p](eng::Color c) { p->color = c; }), end, duration)
      .SetTarget(r);
}

Tween Fill(Image& image, float fillAmount, float duration) {
  Image* p = &image;
  return To(std::function<float()>([p] { return p->FillAmount(); }),
            std::function<void(float)>([p](float f) { p->SetFillAmount(f); }), fillAmount, duration)
      .SetTarget(image);
}

// Steps go through SetValue(), the notifying setter, not SetValueWithoutNotify().
Tween Value(Slider& slider, float value, float duration) {
  Slider* p = &slider;
  return To(std::function<float()>([p] { return p->Value(); }),
            std::function<void(float)>([p](float v) { p->SetValue(v); }), value, duration)
      .SetTarget(slider);
}

Tween FieldOfView(Camera& camera, float degrees, float duration) {
  Camera* p = &camera;
  return To(std::function<float()>([p] { return p->FieldOfView(); }),
            std::function<void(float)>([p](float f) { p->SetFieldOfView(f); }), degrees, duration)
      .SetTarget(camera);
}

Tween BlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float weight, float duration) {
  SkinnedMeshRenderer* p = &renderer;
  // The index is captured by value, so the tween stays with one blend shape for its whole run.
  return To(std::function<float()>([p, index] { return p->GetBlendShapeWeight(index); }),
            std::function<void(float)>([p, index](float w) { p->SetBlendShapeWeight(index, w); }), weight,
            duration)
      .SetTarget(renderer);
}

}  // namespace eng::tw
