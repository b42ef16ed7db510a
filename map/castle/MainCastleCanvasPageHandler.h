#pragma once
// Keeps the castle page's bottom edge clear of the screen's unsafe bottom
// area: a changed safe area moves it in the next frame.
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

class MainCastleCanvasPageHandler : public eng::Component {
 public:
  eng::Ref<eng::RectTransform> rectTransform;
  float initialBottomOffset = 0;
  eng::Rect lastSafeArea{0, 0, 0, 0};
  eng::Ref<eng::Canvas> canvas;

  void OnCreate() override;
  void OnUpdate() override;
  void ApplySafeArea(eng::Rect area);
};
