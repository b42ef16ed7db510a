/*
 * Turns numbers into short display text, parses separated lists, and maps amounts, land counts and
 * land ids to steps in small tables. Both cash formatters share one path: scale by thousands, cut
 * the decimals, then add the suffix for the number of divisions. The list parsers split first and
 * convert each part on its own, so a bad part becomes 0 and the positions stay aligned. The
 * functions keep no state between calls apart from constant tables.
 */
#include "core/util/Utility.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// Fixed-point text with halves rounded away from zero (the game's "F1"/"F2").
std::string Fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  return fmt::format("{:.{}f}", rounded, decimals);
}

// Steps 2 and 3 of the money text: divide by 1000 while possible (at most 31
// times) and report the number of divisions.
double DivideByThousands(double value, int& steps) {
  double a = std::fabs(value);
  steps = 0;
  // The cap of 31 matches the last index of MoneySuffixes; larger values keep a number of 1000 or
  // more before the last suffix.
  while (a >= 1000.0 && steps < 31) {
    a /= 1000.0;
    ++steps;
  }
  return a;
}

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The result counts only when true is returned: "12a" writes 12 to out but fails, because the
// whole text must be used up.
bool ParseInt(std::string_view text, int& out) {
  text = Trim(text);
  // from_chars accepts a leading minus but not a plus, so the plus is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The parts are views into data and are valid only as long as its text. Empty parts are kept:
// "1,,2" gives three parts, and empty data gives one empty part.
std::vector<std::string_view> Split(std::string_view data, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator would be found at the same place forever, so the loop below would not end.
  if (separator.empty()) {
    parts.push_back(data);
    return parts;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t at = data.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(data.substr(start));
      return parts;
    }
    parts.push_back(data.substr(start, at - start));
    start = at + separator.size();
  }
}

// Each bound belongs to the next step: 99 gives 6 and 100 gives 8. Negative amounts give 6.
int ParticleCount(double amount) {
  if (amount < 100) return 6;
  if (amount < 1000) return 8;
  if (amount < 5000) return 10;
  return 12;
}

}  // namespace

const std::vector<std::string>& Utility::MoneySuffixes() {
  static const std::vector<std::string> suffixes = {
      "",    "K",   "M",   "B",    "T",    "Qa",   "Qi",   "Sx",   "Sp",   "Oc",  "No",
      "Dc",  "Ud",  "Dd",  "Td",   "Qad",  "Qid",  "Sxd",  "Spd",  "Ocd",  "Nod", "Vg",
      "Uvg", "Dvg", "Tvg", "Qavg", "Qivg", "Sxvg", "Spvg", "Ocvg", "Novg", "Tg"};
  return suffixes;
}

std::string Utility::FormatCash(double value) {
  if (std::isnan(value)) return "0";
  // The cast drops the fraction, so 999.9 shows as 999 and does not become 1K.
  if (value >= 0.0 && value < 1000.0) return fmt::format("{}", static_cast<long long>(value));
  int steps = 0;
  const double a = DivideByThousands(value, steps);
  // Cutting instead of rounding keeps the text from showing more than there is: 1999 becomes
  // 1.999, then 1.9K. For 1234567 two divisions give 1.234567, shown as 1.2M.
  const double t = std::trunc(a * 10.0) / 10.0;
  std::string text = Fixed(t, 1);
  // A zero decimal is left out, so 2000 reads 2K.
  if (text.back() == '0') text = Fixed(t, 0);
  // The scaling worked on the absolute value, so the sign is put back here: -1500 gives -1.5K.
  if (value < 0.0) text.insert(text.begin(), '-');
  return text + MoneySuffixes()[static_cast<std::size_t>(steps)];
}

std::string Utility::FormatCashDoubleDigit(double value) {
  if (std::isnan(value)) return "0";
  if (value >= 0.0 && value < 1000.0) return fmt::format("{}", static_cast<long long>(value));
  int steps = 0;
  const double a = DivideByThousands(value, steps);
  const double t = std::trunc(a * 100.0) / 100.0;
  const std::string oneDecimal = Fixed(t, 1);
  // The one-decimal text decides between no decimals and two: 1230 gives 1.23K, 1500 gives 1.50K
  // and 2000 gives 2K.
  std::string text = oneDecimal.back() == '0' ? Fixed(t, 0) : Fixed(t, 2);
  if (value < 0.0) text.insert(text.begin(), '-');
  return text + MoneySuffixes()[static_cast<std::size_t>(steps)];
}

std::string Utility::AbbreviateNumber(float number) {
  static const std::map<long long, std::string> abbrevations = {
      {1000LL, "K"}, {1000000LL, "M"}, {1000000000LL, "B"}};
  // Walks from the largest unit down, so the first match is the right one: 2500000 stops at M and
  // gives 2.5M. The quotient is not cut to fixed decimals.
  for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
    if (std::fabs(number) >= static_cast<float>(it->first)) {
      return fmt::format("{}", number / static_cast<float>(it->first)) + it->second;
    }
  }
  return fmt::format("{}", number);
}

std::string Utility::ConvertSecondsToMinutes(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  // The remainder takes the sign of the seconds, so the minus is written before the padded digits:
  // -75 gives -1:-15.
  if (rest < 0) return fmt::format("{}:-{:02}", minutes, -rest);
  return fmt::format("{}:{:02}", minutes, rest);
}

double Utility::TruncateToDecimalPlace(double value, int places) {
  const double factor = static_cast<double>(std::pow(10.0f, static_cast<float>(places)));
  // floor goes towards minus infinity, so -1.25 at one place gives -1.3.
  return std::floor(value * factor) / factor;
}

float Utility::Remap(float value, float fromX, float fromY, float toX, float toY) {
  // Values outside the source range are extrapolated, not clamped. fromX and fromY must differ,
  // since their difference is the divisor.
  return toX + (value - fromX) * (toY - toX) / (fromY - fromX);
}

float Utility::ConvertAngle(float angle) {
  // Takes off one turn at most, so it suits angles from 0 to 360: 270 gives -90 and 180 stays.
  return angle > 180.0f ? angle - 360.0f : angle;
}

int Utility::GetLandGroupIndex(int n) {
  // Upper land count of groups 1 to 15; above the last bound is group 16.
  static constexpr int bounds[15] = {5, 10, 16, 20, 25, 30, 38, 43, 48, 53, 60, 65, 70, 75, 80};
  for (int i = 0; i < 15; ++i) {
    // Bounds are inclusive: 5 lands are group 1, 6 are group 2.
    if (n <= bounds[i]) return i + 1;
  }
  return 16;
}

int Utility::GetLandMapLevel(int landId) {
  int i = 0;
  while (i < 3 && landsInStage[i] < landId) ++i;
  // The loop stops at index 3 without testing the last bound, so every id above 60 gives stage 4.
  // Id 16 is stage 1 and 17 is stage 2.
  return i + 1;
}

int Utility::TryParseToInt(std::string_view text) {
  int value = 0;
  // A failed parse and a real "0" look the same to the caller.
  return ParseInt(text, value) ? value : 0;
}

std::vector<int> Utility::SplitAndParseToInt(std::string_view data, std::string_view separator) {
  std::vector<int> values;
  for (std::string_view part : Split(data, separator)) values.push_back(TryParseToInt(part));
  return values;
}

std::vector<float> Utility::SplitAndParseToFloat(std::string_view data, std::string_view separator) {
  std::vector<float> values;
  for (std::string_view part : Split(data, separator)) {
    float value = 0.0f;
    values.push_back(ParseFloat(part, value) ? value : 0.0f);
  }
  return values;
}

MinMaxFloat Utility::CovertToMinMax(const std::vector<float>& values) {
  if (values.empty()) return {};
  // Takes the ends as they stand without sorting; a single entry serves as both.
  return {values.front(), values.back()};
}

MinMaxInt Utility::CovertToMinMax(const std::vector<int>& values) {
  if (values.empty()) return {};
  return {values.front(), values.back()};
}

int Utility::GetMoneyParticleCount(double amount) {
  return ParticleCount(amount);
}
int Utility::GetPopulationParticleCount(double amount) {
  return ParticleCount(amount);
}
int Utility::GetHappinessParticleCount(int amount) {
  return ParticleCount(amount);
}

float Utility::CalculateLinearCurve(float t, float start, float end) {
  // t is not clamped, here or in the curves below; 0 gives the start and 1 the end.
  return start + (end - start) * t;
}

float Utility::CalculateBazierCurve(float t, float p0, float p1, float p2) {
  const float u = 1.0f - t;
  // The three weights sum to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so points 0, 10, 0 give 5.
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

float Utility::CalculateCubicCurve(float t, float p0, float p1, float p2, float p3) {
  const float u = 1.0f - t;
  // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8; the curve meets p0 and p3 but is only pulled
  // towards p1 and p2.
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}
