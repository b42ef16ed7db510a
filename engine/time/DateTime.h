#pragma once
// A calendar date and time of day: 100-nanosecond ticks since 0001-01-01 00:00
// (proleptic Gregorian) plus a kind that says whether the value is UTC, local
// time or unspecified. Comparisons look at the ticks only.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace eng {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // A calendar date and time. Values outside the calendar (month 13, 30
  // February, hour 24 ...) are logged as an error and give MinValue() of that kind.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind);

  // Ticks outside [MinTicks, MaxTicks] are clamped (and logged).
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified, 0); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for an invalid month

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  eng::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1..366
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Arithmetic keeps the kind. A result outside the calendar is clamped to
  // MinValue/MaxValue and logged as an error (never thrown).
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // Calendar months and years; the day is limited to the length of the target
  // month (31 March + 1 month = 30 April; 29 February + 1 year = 28 February).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // Same ticks, other kind.
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);
  // Local = UTC + LocalOffset(). Unspecified values are taken as the other side
  // (ToLocalTime treats them as UTC, ToUniversalTime as local).
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // The saved 64-bit serial form. UTC: ticks with bit 62 set. Local: the top
  // bit set and the lower 62 bits holding the same instant in UTC ticks (so
  // the number is negative); reading it back converts to local time with the
  // current offset. Unspecified: the plain ticks.
  std::int64_t ToBinary() const;
  // Reads any 64-bit value: the kind bits decide, ticks out of range are clamped.
  static DateTime FromBinary(std::int64_t data);
  // ticks | kind << 62, no conversion (the form a binary save stores).
  std::int64_t ToBinaryRaw() const;
  static DateTime FromBinaryRaw(std::int64_t data);

  // The offset of local time from UTC used by every conversion in the process
  // (set by the wall clock; zero in a fresh process).
  static TimeSpan LocalOffset();
  static void SetLocalOffset(TimeSpan offset);

  // "MM/dd/yyyy HH:mm:ss" (culture-invariant).
  std::string ToString() const;
  // Tokens: yyyy (4+ digits), yyy (3+ digits), yy, y, MM, M, dd, d, HH, H, hh,
  // h, mm, m, ss, s, fff/ff/f, tt; 'quoted' and \escaped text is copied; any
  // other character is copied as it is.
  std::string ToString(std::string_view format) const;
  // Exact parse of text written with the same tokens. nullopt (not logged:
  // the caller decides) when the text does not match or names no real date.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
  // Parses "yyyy-MM-dd[ HH:mm:ss]", "yyyy-MM-ddTHH:mm:ss[Z]" or "MM/dd/yyyy[ HH:mm:ss]".
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace eng
