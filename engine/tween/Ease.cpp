/*
 * Computes easing curves as pure functions of time, with no shared state. EvaluateEase clamps the
 * time, resolves NaN parameters to defaults and picks the formula; the bounce, elastic and flash
 * shapes live in helpers. The two-part curves are built so that their halves meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted to its own low point. Since n equals d squared,
// every arc touches 1 at its joints: the second is centred on 1.5/d with half-width 0.5/d, so its
// edges give 0.25 + 0.75 = 1. Changing one constant alone breaks the joints.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Amplitude below 1 is raised to 1 (the curve would not reach its ends otherwise).
float ElasticShift(float& amplitude, float period) {
  // The amplitude is a reference, so the caller's wave uses the raised value too. The returned
  // shift makes amplitude * sin(shift * 2 pi / period) equal 1, which lets the wave meet its end
  // value. At amplitude 1 that is a quarter period, where the sine peaks.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  return period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p) {
  // The ends are returned exactly because the decaying factor never reaches zero; at t = 0 it is
  // still 2^-10, about 0.001.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = ElasticShift(a, p);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = ElasticShift(a, p);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = ElasticShift(a, p);
  // Maps time to [-1, 1]: the negative half grows, the positive half decays, and both give 0.5 at
  // zero.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

float InOutQuad(float t) {
  return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

// count half-flashes: even segments rise 0 -> 1, odd ones fall 1 -> 0.
float FlashFamily(Ease ease, float t, float countValue, float decay) {
  // Rounding and the lower limit of 1 guarantee at least one segment, so the segment index below
  // cannot become negative for t in [0, 1].
  int count = std::max(1, static_cast<int>(std::lround(countValue)));
  float scaled = t * static_cast<float>(count);
  // At t = 1 the floor equals count, one past the last segment, so it is held back. With count 3
  // that gives segment 2 and u = 1, a finished rise; with count 2, segment 1 and u = 1, a finished
  // fall to 0.
  int segment = std::min(count - 1, static_cast<int>(std::floor(scaled)));
  float u = std::clamp(scaled - static_cast<float>(segment), 0.0f, 1.0f);
  float shaped = u;
  switch (ease) {
    case Ease::InFlash:
      shaped = u * u;
      break;
    case Ease::OutFlash:
      shaped = 1.0f - (1.0f - u) * (1.0f - u);
      break;
    case Ease::InOutFlash:
      shaped = InOutQuad(u);
      break;
    default:
      break;
  }
  float value = (segment % 2 == 0) ? shaped : 1.0f - shaped;
  decay = std::clamp(decay, -1.0f, 1.0f);
  // The envelope is linear over the whole run, not per flash. Decay 0.5 scales from 1 down to 0.5,
  // and -0.5 from 0.5 up to 1.
  float envelope = decay >= 0.0f ? 1.0f - decay * t : 1.0f + decay * (1.0f - t);
  return value * envelope;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
  t = std::clamp(t, 0.0f, 1.0f);
  // NaN marks an unset parameter, which leaves 0 usable as a real value: InBack with overshoot 0
  // is a plain cubic.
  const bool noParam = std::isnan(overshootOrAmplitude);
  const bool noPeriod = std::isnan(period);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return InOutQuad(t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      // Both halves yield 0.5 at the switch: 4 * 0.125 on the left, 1 - 1/2 on the right. The
      // quartic and quintic versions work alike.
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InExpo:
      // The power alone would start at 2^-10 instead of 0, so the start is pinned; OutExpo pins
      // its end for the same reason.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
      float a = noParam ? EaseDefaults::kElasticAmplitude : overshootOrAmplitude;
      // The period is a divisor in the elastic formulas, so zero and negative values fall back to
      // the default, 0.3 or 0.45 for InOutElastic.
      float p = noPeriod || period <= 0.0f
                    ? EaseDefaults::kElasticPeriod * (ease == Ease::InOutElastic ? 1.5f : 1.0f)
                    : period;
      if (ease == Ease::InElastic) return InElastic(t, a, p);
      if (ease == Ease::OutElastic) return OutElastic(t, a, p);
      return InOutElastic(t, a, p);
    }
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: {
      float s = noParam ? EaseDefaults::kBackOvershoot : overshootOrAmplitude;
      // The squared term pulls the curve below zero first: with the default overshoot, t = 0.5
      // gives about -0.088.
      if (ease == Ease::InBack) return (s + 1.0f) * t * t * t - s * t * t;
      if (ease == Ease::OutBack) {
        float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
      }
      // The scaled overshoot cancels out at t = 0.5, so the halves join at 0.5 whatever its value.
      float c = s * 1.525f;
      if (t < 0.5f) return (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
      return (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half squeezes a full bounce into half the time and height. At t = 0.25,
      // OutBounce(0.5) is 0.765625, giving about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return FlashFamily(ease, t, noParam ? EaseDefaults::kFlashCount : overshootOrAmplitude,
                         noPeriod ? EaseDefaults::kFlashPeriod : period);
  }
  // Reached only by a value outside the enumeration, which then behaves like Linear.
  return t;
}

const char* EaseName(Ease ease) {
  // Indexed by the enum's numeric value, so the order must match Ease exactly; a new ease needs
  // its name at the same position.
  static constexpr const char* kNames[] = {
      "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash"};
  // The unsigned cast turns a negative value into a huge index, so one comparison rejects both
  // ends.
  auto i = static_cast<std::size_t>(ease);
  return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace eng
