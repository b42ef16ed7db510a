/*
 * Builds tick counts from calendar units or floating amounts and turns them back into text. The
 * floating factories share FromUnits, which does the rounding and range handling. Both ToString
 * forms take the unsigned magnitude first, then cut out each component by division and remainder.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "engine/time/CustomFormat.h"

namespace eng {
namespace {

TimeSpan FromUnits(double amount, double ticksPerUnit) {
  double t = amount * ticksPerUnit;
  // NaN fails both range comparisons below, so it has to be caught before llround.
  // FromSeconds(1.5) passes all the checks and gives 15,000,000 ticks.
  if (std::isnan(t)) return TimeSpan(0);
  constexpr double kMax = 9.2233720368547748e18;  // just below 2^63
  if (t >= kMax) return TimeSpan(std::numeric_limits<std::int64_t>::max());
  if (t <= -kMax) return TimeSpan(std::numeric_limits<std::int64_t>::min());
  return TimeSpan(std::llround(t));
}

}  // namespace

// The tick constants are 64-bit, so each product is too. Signs may be mixed: (1, -30, 0) is half
// an hour.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
             milliseconds * TicksPerMillisecond) {}

TimeSpan TimeSpan::FromMilliseconds(double ms) {
  return FromUnits(ms, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
  return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
  return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
  return FromUnits(days, TicksPerDay);
}

std::string TimeSpan::ToString() const {
  std::string out;
  // Negating in unsigned arithmetic also works for the lowest tick value, whose magnitude 2^63
  // does not fit a signed 64-bit integer.
  std::uint64_t t =
      ticks_ < 0 ? 0ull - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  if (ticks_ < 0) out += '-';
  std::uint64_t days = t / TicksPerDay;
  if (days) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", (t / TicksPerHour) % 24, (t / TicksPerMinute) % 60,
                     (t / TicksPerSecond) % 60);
  // One tick is 10^-7 second, hence seven digits: 1.5 seconds prints as 00:00:01.5000000, while
  // whole seconds get no fraction.
  if (std::uint64_t frac = t % TicksPerSecond) out += fmt::format(".{:07}", frac);
  return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
  // Only the magnitude is formatted, so a negative span prints like its positive twin; a caller
  // that wants the sign must add it.
  std::uint64_t t =
      ticks_ < 0 ? 0ull - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  return ExpandCustomFormat(format, [&](std::string& out, char c, std::size_t n) {
    switch (c) {
      case 'd':
        // Days keep all their digits, with n as the minimum width; hours, minutes and seconds are
        // padded to two digits at most.
        out += fmt::format("{:0{}}", t / TicksPerDay, n);
        break;
      case 'h':
        out += fmt::format("{:0{}}", (t / TicksPerHour) % 24, n > 2 ? 2 : n);
        break;
      case 'm':
        out += fmt::format("{:0{}}", (t / TicksPerMinute) % 60, n > 2 ? 2 : n);
        break;
      case 's':
        out += fmt::format("{:0{}}", (t / TicksPerSecond) % 60, n > 2 ? 2 : n);
        break;
      case 'f':
      case 'F': {
        std::size_t digits = n > 7 ? 7 : n;
        std::uint64_t frac = t % TicksPerSecond;
        // Surplus digits are cut, not rounded: a fraction of 1234567 ticks under fff becomes 123.
        for (std::size_t k = digits; k < 7; ++k) frac /= 10;
        std::string f = fmt::format("{:0{}}", frac, digits);
        if (c == 'F') {
          while (!f.empty() && f.back() == '0') f.pop_back();
        }
        out += f;
        break;
      }
      default:
        out.append(n, c);
        break;
    }
  });
}

}  // namespace eng
