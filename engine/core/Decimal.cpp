/*
 * Converts decimals to and from text, and to double. Parsing and printing treat the three 32-bit
 * parts as one 128-bit integer, and new values are built by one function that applies the scale
 * and sign rules. Trailing zeros survive a round trip: "1.50" is kept as 150 with scale 2.
 */
#include "engine/core/Decimal.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
__extension__ typedef unsigned __int128 U128;
constexpr U128 kMantissaLimit = static_cast<U128>(1) << 96;
}  // namespace

Decimal Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale) {
  Decimal d;
  d.lo_ = lo;
  d.mid_ = mid;
  d.hi_ = hi;
  d.scale_ = static_cast<std::uint8_t>(std::clamp(scale, 0, kMaxScale));
  // Comes after the parts are set because IsZero reads them; "-0" therefore parses as plain zero.
  d.negative_ = negative && !d.IsZero();
  return d;
}

Decimal Decimal::FromInt64(std::int64_t value) {
  bool negative = value < 0;
  // Unsigned negation also gives the smallest int64 its magnitude, 2^63.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FromParts(static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 32), 0,
                   negative, 0);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  U128 mantissa = 0;
  int intDigits = 0;
  int scale = 0;
  // The mantissa is below 2^96 before each step, so ten times it plus a digit still fits 128 bits
  // and the limit can be checked afterwards.
  auto digit = [&](char c) {
    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    return mantissa < kMantissaLimit;
  };
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (!digit(text[i])) return std::nullopt;
    ++intDigits;
    ++i;
  }
  if (intDigits == 0) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    int fracDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (!digit(text[i])) return std::nullopt;
      ++fracDigits;
      ++i;
    }
    if (fracDigits == 0 || fracDigits > kMaxScale) return std::nullopt;
    scale = fracDigits;
  }
  if (i != text.size()) return std::nullopt;
  return FromParts(static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32),
                   static_cast<std::uint32_t>(mantissa >> 64), negative, scale);
}

std::string Decimal::ToString() const {
  U128 m = (static_cast<U128>(hi_) << 64) | (static_cast<U128>(mid_) << 32) | lo_;
  std::string digits;
  // Runs at least once so that zero still writes a digit.
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  while (digits.size() <= scale_) digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  // The zero padding leaves a digit before the point: mantissa 5 with scale 2 becomes "005", then
  // 0.05.
  if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
  if (negative_) digits.insert(digits.begin(), '-');
  return digits;
}

double Decimal::ToDouble() const {
  U128 m = (static_cast<U128>(hi_) << 64) | (static_cast<U128>(mid_) << 32) | lo_;
  double v = static_cast<double>(m) / std::pow(10.0, scale_);
  return negative_ ? -v : v;
}

}  // namespace eng
