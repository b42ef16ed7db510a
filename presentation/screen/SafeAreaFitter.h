#pragma once
// Fits its panel to the screen's safe area (the part a notch or rounded
// corners leave free): the anchors span the safe area, and when the safe
// area stops below the top of the screen the panel reaches _topOffset units
// above it. A changed safe area (the device rotated) is fitted again in the
// next frame; once the safe area reaches the top again, the panel's own top
// offset from the scene comes back.
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

class SafeAreaFitter : public eng::Component {
 public:
  float _topOffset = 40;
  eng::Ref<eng::RectTransform> _panel;  // its own
  eng::Rect _lastSafeArea{0, 0, 0, 0};

  void OnCreate() override;
  void OnUpdate() override;
  // Anchors from the area (pixels of a screen of that size), then the top offset.
  void ApplySafeArea(eng::Rect area, int screenWidth, int screenHeight);

 private:
  float sceneTopOffset_ = 0;
};
