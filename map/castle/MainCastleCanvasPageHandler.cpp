/*
 * Polls the safe area every frame and, only when it differs from the last one handled, moves the
 * rect's bottom offset.
 */
#include "map/castle/MainCastleCanvasPageHandler.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

void MainCastleCanvasPageHandler::OnCreate() {
  rectTransform = dynamic_cast<eng::RectTransform*>(&Owner().GetTransform());
  canvas = GetComponentInParent<eng::Canvas>();
  if (const eng::RectTransform* rect = rectTransform.Get()) initialBottomOffset = rect->OffsetMin().y;
}

void MainCastleCanvasPageHandler::OnUpdate() {
  const eng::Rect area = eng::Screen::SafeArea();
  if (area.x == lastSafeArea.x && area.y == lastSafeArea.y && area.width == lastSafeArea.width &&
      area.height == lastSafeArea.height)
    return;
  ApplySafeArea(area);
  lastSafeArea = area;
}

void MainCastleCanvasPageHandler::ApplySafeArea(eng::Rect area) {
  const eng::Canvas* page = canvas.Get();
  eng::RectTransform* rect = rectTransform.Get();
  if (!page || !rect) return;
  const float scale = page->ScaleFactor() != 0 ? page->ScaleFactor() : 1;
  eng::Vec2 offset = rect->OffsetMin();
  // Counts from the offset recorded at creation, not the current one, so repeated changes don't
  // add up. The inset is divided by the canvas scale: with an initial offset of 0, y = 60 and
  // scale 2 give -30.
  offset.y = initialBottomOffset - area.y / scale;
  rect->SetOffsetMin(offset);
}
