#pragma once
// A 128-bit decimal number as saved files carry it: a 96-bit unsigned
// mantissa, a sign and a scale 0..28 (value = mantissa / 10^scale). The scale is
// kept, so "1.50" and "1.5" are different texts of equal numbers. Text form is
// the invariant one: -?digits(.digits)?, never an exponent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;
  // Mantissa parts low to high; a zero mantissa is never negative.
  static Decimal FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);
  static Decimal FromInt64(std::int64_t value);
  // Parses the invariant text; nullopt for anything outside the grammar
  // (exponents, several points, empty digit runs), a scale above 28 or a
  // mantissa of 2^96 or more.
  static std::optional<Decimal> Parse(std::string_view text);

  std::string ToString() const;
  double ToDouble() const;

  std::uint32_t Lo() const { return lo_; }
  std::uint32_t Mid() const { return mid_; }
  std::uint32_t Hi() const { return hi_; }
  bool IsNegative() const { return negative_; }
  int Scale() const { return scale_; }
  bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }

  // Same mantissa, sign and scale (1.5 and 1.50 differ).
  bool operator==(const Decimal&) const = default;

 private:
  std::uint32_t lo_ = 0;
  std::uint32_t mid_ = 0;
  std::uint32_t hi_ = 0;
  bool negative_ = false;
  std::uint8_t scale_ = 0;
};

}  // namespace eng
