#pragma once
// A trail whose width follows its object's world scale, every frame.
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"

enum class ScaleAxis { Average = 0, X = 1, Y = 2, Z = 3 };

class ScaleTrailRenderer : public eng::Component {
 public:
  float baseMultiplier = 1;
  ScaleAxis axisToUse = ScaleAxis::Average;
  eng::Ref<eng::TrailRenderer> _trailRenderer;

  void OnCreate() override {
    if (!_trailRenderer) _trailRenderer = eng::Ref<eng::TrailRenderer>(GetComponent<eng::TrailRenderer>());
  }
  void OnUpdate() override;
};
