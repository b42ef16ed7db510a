#pragma once
// Numbers as the program reads them, the one way for its command line
// (`--seconds`, `--seed`, `--ab`, `--memory`, `--safe-area`) and for the
// arguments of the play commands: decimal digits with an optional minus
// sign, point and exponent ("12", "-0.5", "1e3"), the whole text and nothing
// else (no "0x10", no "+1", no blanks, no trailing characters). Whole numbers
// are digits only, within the range their use allows.
//
//   double v;
//   if (app::ReadReal(token, v) == app::RealRead::Ok) ...
//   std::string why;
//   if (auto n = app::ReadWhole<int>(token, 1, 100, why)) ...
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

namespace app {

enum class RealRead {
  Ok,  // a finite number
  NotANumber,
  NotFinite,  // "nan", "inf", or too large for a double ("1e400")
};

RealRead ReadReal(std::string_view text, double& value);

// A finite number, or nullopt with "\"TEXT\" is not a number" (or "...a
// finite number") in `error`.
std::optional<double> ReadFiniteReal(std::string_view text, std::string& error);

// A whole number from min to max, or nullopt with the reason in `error`.
template <class Int>
std::optional<Int> ReadWhole(std::string_view text, Int min, Int max, std::string& error) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
    error = fmt::format("\"{}\" is not a whole number from {} to {}", text, min, max);
    return std::nullopt;
  }
  return value;
}

}  // namespace app
