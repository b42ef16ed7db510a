/*
 * Turns the safe area's pixels into panel anchors, once at creation and again whenever an update
 * finds an area different from the last one applied.
 */
#include "presentation/screen/SafeAreaFitter.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

void SafeAreaFitter::OnCreate() {
  _panel = dynamic_cast<eng::RectTransform*>(&GetTransform());
  // Saved before the first fit, which may overwrite the offset.
  if (eng::RectTransform* panel = _panel.Get()) sceneTopOffset_ = panel->OffsetMax().y;
  ApplySafeArea(eng::Screen::SafeArea(), eng::Screen::Width(), eng::Screen::Height());
}

void SafeAreaFitter::OnUpdate() {
  const eng::Rect area = eng::Screen::SafeArea();
  if (!(area == _lastSafeArea)) ApplySafeArea(area, eng::Screen::Width(), eng::Screen::Height());
}

void SafeAreaFitter::ApplySafeArea(eng::Rect area, int screenWidth, int screenHeight) {
  _lastSafeArea = area;
  eng::RectTransform* panel = _panel.Get();
  if (!panel || screenWidth <= 0 || screenHeight <= 0) return;
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  // On a 1080 x 1920 screen an area of 0,0 1080x1824 gives anchors from {0, 0} to {1, 0.95}; as
  // 0.95 isn't 1, the top offset becomes _topOffset.
  const eng::Vec2 anchorMin{area.x / w, area.y / h};
  const eng::Vec2 anchorMax{(area.x + area.width) / w, (area.y + area.height) / h};
  panel->SetAnchorMin(anchorMin);
  panel->SetAnchorMax(anchorMax);
  const eng::Vec2 offsetMax = panel->OffsetMax();
  if (anchorMax.y != 1.0f && _topOffset > 0) {
    panel->SetOffsetMax({offsetMax.x, _topOffset});
  } else if (offsetMax.y != sceneTopOffset_) {
    // Also taken when _topOffset is zero or negative.
    panel->SetOffsetMax({offsetMax.x, sceneTopOffset_});
  }
}
