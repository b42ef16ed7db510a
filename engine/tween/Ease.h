#pragma once
// Easing curves. Every ease maps the normalised time t in [0, 1] to a progress
// value that starts at 0 and ends at 1 (Back and Elastic overshoot in between;
// the Flash family ends at 1 for an odd flash count and at 0 for an even one).
#include <cmath>
#include <functional>

namespace eng {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash
};

// A designer curve used as an ease: called with t in [0, 1].
using EaseCurve = std::function<float(float)>;

struct EaseDefaults {
  static constexpr float kBackOvershoot = 1.70158f;
  static constexpr float kElasticAmplitude = 1.0f;
  static constexpr float kElasticPeriod = 0.3f;  // InOutElastic uses 1.5 times this when unset
  static constexpr float kFlashCount = 1.0f;
  static constexpr float kFlashPeriod = 0.0f;
};

// Evaluates the ease at t (clamped to [0, 1]).
// overshootOrAmplitude: Back overshoot, Elastic amplitude, or the Flash count.
// period: Elastic period, or the Flash decay in [-1, 1] (0 = every flash at full
// height, > 0 = flashes shrink towards the end, < 0 = flashes grow towards the end).
// NaN selects the ease's default.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = NAN, float period = NAN);

const char* EaseName(Ease ease);

}  // namespace eng
