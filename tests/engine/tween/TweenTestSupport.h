#pragma once
// A tween engine driven by hand: each Step is one frame of a fixed length.
#include <string>
#include <vector>

#include "engine/tween/TweenEngine.h"

namespace eng::tweentest {

struct ManualTweens {
  TweenEngine tweens;
  long frame = 0;
  double now = 0.0;  // scaled clock
  ManualTweens() {
    tweens.SetFrameSource([this] { return frame; });
  }
  void Step(float dt, float unscaledDt) {
    ++frame;
    now += dt;
    tweens.Update(dt, unscaledDt, frame);
  }
  void Step(float dt = 0.25f) { Step(dt, dt); }
  void Steps(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) Step(dt);
  }
  // A float field tweened through getter and setter.
  Tween FloatTo(float& field, float end, float duration) {
    return tweens.To<float>([&field] { return field; }, [&field](float v) { field = v; }, end, duration);
  }
};

}  // namespace eng::tweentest
