/*
 * Gives each kingdom family a fixed colour and does arithmetic on float colours. ChangeColor and
 * ChangeColorLimited both go through Shift, which converts to HSV, moves saturation and value, and
 * converts back; they differ only in the lowest value they let through. Nothing is stored between
 * calls. Shifted, averaged and HDR results may lie outside 0..1, and components are clamped to
 * that range only when they become hex text.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/util/Utility.h"

namespace {

void RgbToHsv(eng::Color c, float& h, float& s, float& v) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // A grey has no hue, and the divisions below would divide by zero. Hue 0 is red, so raising the
  // saturation of grey 0.5 by 0.2 in Shift gives 0.5, 0.4, 0.4.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  if (max == c.r)
    h = (c.g - c.b) / delta;
  else if (max == c.g)
    h = 2.0f + (c.b - c.r) / delta;
  else
    h = 4.0f + (c.r - c.g) / delta;
  h /= 6.0f;
  // With red largest and blue above green the hue is negative, so one full turn is added: 1, 0,
  // 0.5 gives -0.083, which becomes 0.917.
  if (h < 0.0f) h += 1.0f;
}

// No clamping to the displayable range: a saturation above 1 may give
// components outside 0..1.
eng::Color HsvToRgbUnclamped(float h, float s, float v) {
  if (s == 0.0f) return {v, v, v, 1.0f};
  if (v == 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
  const float h6 = h * 6.0f;
  const int sector = static_cast<int>(std::floor(h6));
  const float f = h6 - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
    // A hue of exactly 1 lands here with f at 0 and is the same red as hue 0.
    case 6:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

eng::Color Shift(eng::Color color, float vChange, float sChange, float minValue) {
  float h = 0, s = 0, v = 0;
  RgbToHsv(color, h, s, v);
  s += sChange;
  // Only value is limited; saturation goes on as it is, and the input's alpha is replaced by 1.
  v = std::clamp(v + vChange, minValue, 1.0f);
  return HsvToRgbUnclamped(h, s, v);
}

int Byte(float component) {
  // Halves round away from zero: 0.5 becomes 127.5, then 128, which GetHexaCode prints as 80.
  return static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

eng::Color Utility::GetKingdomColor(KingdomFamily family) {
  switch (family) {
    case KingdomFamily::DERADUR:
      return {0.0f, 0.0f, 0.5f, 1.0f};
    case KingdomFamily::IRONVALE:
      return {0.5f, 0.5f, 0.0f, 1.0f};
    case KingdomFamily::EMBERFALL:
      return {0.0f, 0.5f, 0.5f, 1.0f};
    case KingdomFamily::HIGHCLIFF:
      return {0.0f, 0.5f, 0.0f, 1.0f};
    case KingdomFamily::ELDYN:
      return {0.5f, 0.0f, 0.5f, 1.0f};
    case KingdomFamily::ARLON:
      return {0.25f, 0.25f, 0.25f, 1.0f};
    default:
      return {0.5f, 0.5f, 0.5f, 1.0f};
  }
}

std::string Utility::GetHexaCode(eng::Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

eng::Color Utility::ChangeColor(eng::Color color, float vChange, float sChange) {
  return Shift(color, vChange, sChange, 0.2f);
}

eng::Color Utility::ChangeColorLimited(eng::Color color, float vChange, float sChange) {
  return Shift(color, vChange, sChange, 0.6f);
}

eng::Color Utility::CombineColors(const std::vector<eng::Color>& colors) {
  // Returning here also keeps the averages below from dividing by zero.
  if (colors.empty()) return eng::Color::Clear();
  eng::Color sum{0, 0, 0, 0};
  for (const auto& c : colors) {
    sum.r += c.r;
    sum.g += c.g;
    sum.b += c.b;
    sum.a += c.a;
  }
  const float n = static_cast<float>(colors.size());
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

eng::Color Utility::ConvertHDRColor(float intensity, eng::Color color) {
  // The intensity counts doublings: 2 multiplies by 4, 0 changes nothing and -1 halves.
  const float factor = std::pow(2.0f, intensity);
  return {color.r * factor, color.g * factor, color.b * factor, 1.0f};
}
