/*
 * Finds the place of a canvas in the canvas hierarchy and derives its scale, sorting order and
 * screen fit from it. The scale comes from an enabled CanvasScaler on the root canvas, so nested
 * canvases share it. FitToScreen applies that scale to a screen-space root and leaves nested and
 * world-space canvases alone.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace eng {

namespace {
// The search starts at the parent object, so a canvas cannot find itself and the walk to the root
// ends.
Canvas* ParentCanvas(const Canvas& c) {
  SceneObject* p = c.Owner().ParentObject();
  return p ? p->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const {
  return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(*c)) c = p;
  return *c;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
  if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
    return scaler->ScaleFactorFor(Screen::Width(), Screen::Height());
  return 1;
}

// Climbs until a canvas overrides sorting or has no parent canvas; canvases in between have no
// say.
int Canvas::EffectiveSortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  if (Canvas* p = ParentCanvas(*this)) return p->EffectiveSortingOrder();
  return sortingOrder_;
}

void Canvas::FitToScreen() {
  if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) return;
  const float s = ScaleFactor();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  // Only on a change: every set lays the whole canvas out again.
  if (rect->LocalScale() != Vec3{s, s, 1}) rect->SetLocalScale({s, s, 1});
  // The local scale multiplies the size back to pixels: a 2160 pixel wide screen at scale 2 gets
  // width 1080. ScaleFactorFor replaces non-positive inputs with 1, which keeps the divisor above
  // zero.
  if (rect->SizeDelta() != Vec2{w / s, h / s}) rect->SetSizeDelta({w / s, h / s});
  if (rect->Position() != Vec3{w / 2, h / 2, 0}) rect->SetPosition({w / 2, h / 2, 0});
}

Camera* Canvas::ProjectingCamera() const {
  if (Camera* c = worldCamera.Get()) return c;
  return Camera::Main();
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
    return 1;
  // Blending logarithms weighs doubling and halving equally. Reference 1080x1920 on a 2160x1920
  // screen gives logW 1 and logH 0, so a match of 0.5 yields 2^0.5, about 1.41.
  const float logW = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  const float logH = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  const float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
  return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace eng
