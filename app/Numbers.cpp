/*
 * Reads a whole text as a real number with from_chars and sorts failures into "not a number" and
 * "not finite", which callers word for their users.
 */
#include "app/Numbers.h"

#include <cmath>

namespace app {

RealRead ReadReal(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  // The exponent form and the fixed form, not hexadecimal; a leading '+' is refused by from_chars itself.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // The end is tested before the range, so "1e400x" is not a number while "1e400" goes on to be
  // not finite.
  if (text.empty() || ptr != end) return RealRead::NotANumber;
  if (ec == std::errc::result_out_of_range) return RealRead::NotFinite;
  if (ec != std::errc()) return RealRead::NotANumber;
  // "nan" and "inf" parse without an error code, so they are caught here.
  return std::isfinite(value) ? RealRead::Ok : RealRead::NotFinite;
}

std::optional<double> ReadFiniteReal(std::string_view text, std::string& error) {
  double value = 0;
  switch (ReadReal(text, value)) {
    case RealRead::Ok:
      return value;
    case RealRead::NotFinite:
      error = fmt::format("\"{}\" is not a finite number", text);
      return std::nullopt;
    case RealRead::NotANumber:
      break;
  }
  error = fmt::format("\"{}\" is not a number", text);
  return std::nullopt;
}

}  // namespace app
