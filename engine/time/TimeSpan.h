#pragma once
// A signed length of time in 100-nanosecond ticks.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Hours, minutes, seconds (each may be any value; they are summed).
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Conversions from floating amounts round to the nearest tick and saturate
  // at the ends of the range (NaN gives zero).
  static TimeSpan FromMilliseconds(double ms);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);
  static constexpr TimeSpan Zero() { return TimeSpan(0); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Whole components, truncated toward zero like the totals' integer parts.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  TimeSpan& operator+=(TimeSpan o) {
    ticks_ += o.ticks_;
    return *this;
  }
  TimeSpan& operator-=(TimeSpan o) {
    ticks_ -= o.ticks_;
    return *this;
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  // Custom format: d, dd.., h, hh, m, mm, s, ss, f.. (fractions), F.. ;
  // any other character must be escaped with a backslash ("mm\\:ss") or quoted
  // ('text' or "text"). Unknown unescaped characters are copied as they are.
  std::string ToString(std::string_view format) const;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace eng
