/*
 * Calendar arithmetic on a single count of ticks since 0001-01-01, with a kind (UTC, local or
 * unspecified) beside it. Dates are converted to and from days with std::chrono, and the time of
 * day is the remainder within a day. Results are kept between MinTicks and MaxTicks, so the
 * calendar code can assume a non-negative count and a year from 1 to 9999. Local time is UTC plus
 * one process-wide offset, which also affects ToBinary and FromBinary but not their Raw forms.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"
#include "engine/time/CustomFormat.h"

namespace eng {
namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
// A serial value keeps the kind in its top two bits and the ticks in the 62 below. The highest bit
// alone marks local time, and kTicksCeiling is the first number too large for the tick part.
constexpr std::int64_t kKindShift = 62;
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFLL;
constexpr std::uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;

// Added to UTC to get local time. It is one fixed shift for all dates, with no daylight saving
// rules.
ProcessStatic<std::int64_t> localOffsetTicks{std::int64_t{0}};

chr::year_month_day CivilOf(std::int64_t ticks) {
  // The division drops the time of day, and the subtraction moves the origin to 1970, which
  // sys_days counts from. Tick 0 becomes day -719162, which is 0001-01-01.
  auto days = ticks / TimeSpan::TicksPerDay - kEpochDays;
  return chr::year_month_day{chr::sys_days{chr::days{days}}};
}

std::optional<std::int64_t> DateTicks(int year, int month, int day) {
  if (year < 1 || year > 9999) return std::nullopt;
  chr::year_month_day ymd{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                          chr::day{static_cast<unsigned>(day)}};
  // ok() turns away days the month does not have, such as 29 February 2023.
  if (month < 1 || month > 12 || day < 1 || !ymd.ok()) return std::nullopt;
  auto days = chr::sys_days{ymd}.time_since_epoch().count() + kEpochDays;
  return days * TimeSpan::TicksPerDay;
}

std::optional<std::int64_t> TimeTicks(int hour, int minute, int second, int ms) {
  // Second 60 is refused, so leap seconds cannot be expressed.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0 || ms > 999)
    return std::nullopt;
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

// a + b, saturating at the ends of the 64-bit range.
std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // A sum overflows only when both numbers have the same sign, so the sign of b tells which end
  // was passed.
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return r;
}

// The silent clamp, for shifts by the local offset, which can step over either end of the
// calendar. ClampTicks does the same but logs an error.
std::int64_t Clamp(std::int64_t t) {
  return t < DateTime::MinTicks ? DateTime::MinTicks : t > DateTime::MaxTicks ? DateTime::MaxTicks : t;
}

std::int64_t ClampTicks(std::int64_t ticks, const char* what) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
    Log::Error(fmt::format("DateTime: {} is outside the calendar; the value was clamped.", what));
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : DateTime::MaxTicks;
  }
  return static_cast<std::int64_t>(ticks);
}

// Rounds to the nearest tick: 1.5 seconds adds 15,000,000 ticks, while 0.4 of a tick adds nothing.
// NaN is caught first, since no comparison below would stop it.
DateTime AddUnits(const DateTime& d, double amount, std::int64_t ticksPerUnit, const char* what) {
  if (std::isnan(amount)) {
    Log::Error(fmt::format("DateTime: {} of NaN ignored.", what));
    return d;
  }
  double add = amount * static_cast<double>(ticksPerUnit);
  constexpr double kLimit = 4.0e18;  // beyond the whole calendar either way
  // llround has no defined result for numbers outside the 64-bit range, so huge amounts and
  // infinities are cut down first. The limit still overshoots the calendar, so ClampTicks reports
  // them.
  if (add > kLimit) add = kLimit;
  if (add < -kLimit) add = -kLimit;
  return DateTime::FromTicks(ClampTicks(SatAdd(d.Ticks(), std::llround(add)), what), d.Kind());
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  auto d = DateTicks(year, month, day);
  auto t = TimeTicks(hour, minute, second, millisecond);
  if (!d || !t) {
    Log::Error(
        fmt::format("DateTime: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} is not a valid date and time.", year,
                    month, day, hour, minute, second, millisecond));
    // An invalid date becomes 0001-01-01 00:00:00 with the requested kind, and only the log tells
    // it from a real one.
    ticks_ = 0;
    return;
  }
  ticks_ = *d + *t;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(ClampTicks(ticks, "a tick count"), kind, 0);
}

bool DateTime::IsLeapYear(int year) {
  return chr::year{year}.is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
  // Zero stands for a month that does not exist; the year is not checked.
  if (month < 1 || month > 12) return 0;
  chr::year_month_day_last last{chr::year{year} / chr::month{static_cast<unsigned>(month)} / chr::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const {
  return static_cast<int>(CivilOf(ticks_).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).day()));
}

// Shifted by one so that Monday is 1 and Sunday 0. For example, 2024-01-01 is day 738885, a
// multiple of 7, which gives 1.
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<eng::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  // Dereferenced without a test because a year taken from valid ticks lies within 1 to 9999.
  auto jan1 = DateTicks(Year(), 1, 1);
  return static_cast<int>((ticks_ - *jan1) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  return DateTime(ClampTicks(SatAdd(ticks_, ticks), "the result of an addition"), kind_, 0);
}

DateTime DateTime::AddMilliseconds(double ms) const {
  return AddUnits(*this, ms, TimeSpan::TicksPerMillisecond, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddUnits(*this, seconds, TimeSpan::TicksPerSecond, "AddSeconds");
}
DateTime DateTime::AddMinutes(double minutes) const {
  return AddUnits(*this, minutes, TimeSpan::TicksPerMinute, "AddMinutes");
}
DateTime DateTime::AddHours(double hours) const {
  return AddUnits(*this, hours, TimeSpan::TicksPerHour, "AddHours");
}
DateTime DateTime::AddDays(double days) const {
  return AddUnits(*this, days, TimeSpan::TicksPerDay, "AddDays");
}

DateTime DateTime::AddMonths(int months) const {
  auto ymd = CivilOf(ticks_);
  // Months are counted from January of year 0, so that years carry by plain division. For
  // 2024-01-31 plus one month the total is 24289, which splits into year 2024 and month 2.
  std::int64_t total = static_cast<std::int64_t>(static_cast<int>(ymd.year())) * 12 +
                       (static_cast<unsigned>(ymd.month()) - 1) + months;
  // Rounds down for negative totals, where C++ division would round towards zero. A total of -1
  // gives year -1 and month 12, not year 0 and month 0.
  std::int64_t year = total >= 0 ? total / 12 : (total - 11) / 12;
  int month = static_cast<int>(total - year * 12) + 1;
  if (year < 1 || year > 9999) {
    Log::Error("DateTime: AddMonths/AddYears leaves the calendar; the value was clamped.");
    // The clamped result is the very end of the calendar; the original time of day is not kept.
    return DateTime(year < 1 ? MinTicks : MaxTicks, kind_, 0);
  }
  int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  int dim = DaysInMonth(static_cast<int>(year), month);
  // 31 January plus one month is 29 February in 2024. The lost days do not come back: another
  // month gives 29 March, so add several months in one call.
  if (day > dim) day = dim;
  return DateTime(*DateTicks(static_cast<int>(year), month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int years) const {
  // Multiplying a very large count by 12 would overflow an int. Ten thousand years leave the
  // calendar from any start, so AddMonths clamps and logs as it would for the real amount.
  if (years > 10000 || years < -10000) return AddMonths(years > 0 ? 120000 : -120000);
  return AddMonths(years * 12);
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
  // Changes only the label; the clock reading stays, so the instant it stands for may change.
  return DateTime(value.ticks_, kind, 0);
}

DateTime DateTime::ToLocalTime() const {
  // Anything not already local is taken as UTC, unspecified values included, whereas
  // ToUniversalTime takes an unspecified value as local. With an offset of two hours, an
  // unspecified 12:00 becomes 14:00 here and 10:00 there.
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(Clamp(SatAdd(ticks_, *localOffsetTicks)), DateTimeKind::Local, 0);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(SatAdd(ticks_, -*localOffsetTicks)), DateTimeKind::Utc, 0);
}

std::int64_t DateTime::ToBinary() const {
  if (kind_ == DateTimeKind::Local) {
    // The instant in UTC; a negative result wraps into the 62-bit range, as
    // FromBinary undoes.
    std::int64_t ticks = ticks_ - *localOffsetTicks;
    // Local midnight on 0001-01-01 at an offset of +1 hour lies one hour before tick 0 in UTC.
    // Adding the ceiling stores it as a number one hour below 2^62.
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMask);
  }
  return ToBinaryRaw();
}

DateTime DateTime::FromBinary(std::int64_t data) {
  if (static_cast<std::uint64_t>(data) & kLocalMask) {
    std::int64_t ticks = data & kTicksMask;
    // Real dates end far below this last day of the 62-bit range, so a value there must be a
    // wrapped negative. This holds as long as offsets stay under a day.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    return DateTime(Clamp(SatAdd(ticks, *localOffsetTicks)), DateTimeKind::Local, 0);
  }
  return FromBinaryRaw(data);
}

// Stores the clock reading unshifted, so the bits do not depend on the local offset. ToBinary uses
// this form for kinds other than local.
std::int64_t DateTime::ToBinaryRaw() const {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                   (static_cast<std::uint64_t>(kind_) << kKindShift));
}

DateTime DateTime::FromBinaryRaw(std::int64_t data) {
  auto kind = static_cast<DateTimeKind>((static_cast<std::uint64_t>(data) >> kKindShift) & 3u);
  // Both kind bits set is read as local too, in line with FromBinary, which looks only at the
  // highest bit.
  if (static_cast<int>(kind) == 3) kind = DateTimeKind::Local;
  std::int64_t ticks = data & kTicksMask;
  // The 62-bit field can hold more than the calendar does, so the ticks of a damaged value are cut
  // to MaxTicks.
  if (ticks > MaxTicks) {
    Log::Error("DateTime: a serial value holds ticks beyond the calendar; the value was clamped.");
    ticks = MaxTicks;
  }
  return DateTime(ticks, kind, 0);
}

TimeSpan DateTime::LocalOffset() {
  return TimeSpan(*localOffsetTicks);
}
void DateTime::SetLocalOffset(TimeSpan offset) {
  // Existing local values keep their clock reading, so a new offset changes the UTC instant they
  // convert to.
  localOffsetTicks = offset.Ticks();
}

std::string DateTime::ToString() const {
  return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
  auto ymd = CivilOf(ticks_);
  int year = static_cast<int>(ymd.year());
  int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  return ExpandCustomFormat(format, [&](std::string& out, char c, std::size_t n) {
    // Most fields print at most two digits: MMM gives the same as MM, as there are no month or day
    // names.
    int w = static_cast<int>(n > 2 ? 2 : n);
    switch (c) {
      case 'y':
        if (n <= 2)
          out += fmt::format("{:0{}}", year % 100, w);
        else
          out += fmt::format("{:0{}}", year, n);
        break;
      case 'M':
        out += fmt::format("{:0{}}", month, w);
        break;
      case 'd':
        out += fmt::format("{:0{}}", day, w);
        break;
      case 'H':
        out += fmt::format("{:0{}}", Hour(), w);
        break;
      case 'h':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        out += fmt::format("{:0{}}", Hour() % 12 == 0 ? 12 : Hour() % 12, w);
        break;
      case 'm':
        out += fmt::format("{:0{}}", Minute(), w);
        break;
      case 's':
        out += fmt::format("{:0{}}", Second(), w);
        break;
      case 'f': {
        std::size_t digits = n > 7 ? 7 : n;
        std::int64_t frac = ticks_ % TimeSpan::TicksPerSecond;
        // The fraction starts as seven digits and loses one per step, cut and not rounded: 0.1299
        // seconds under fff is 1,299,000 ticks, printed as 129.
        for (std::size_t k = digits; k < 7; ++k) frac /= 10;
        out += fmt::format("{:0{}}", frac, digits);
        break;
      }
      case 't':
        out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
        break;
      default:
        // Separators such as '-', ':' and the T between date and time come out as written.
        out.append(n, c);
        break;
    }
  });
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             DateTimeKind kind) {
  // Fields the format does not mention keep these values, so a time alone lands on 0001-01-01.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ms = 0;
  int hour12 = -1;
  int pm = -1;
  std::size_t p = 0;
  // Reads between minDigits and maxDigits decimal digits.
  auto number = [&](std::size_t minDigits, std::size_t maxDigits, int& out) {
    std::size_t start = p;
    long v = 0;
    // Takes as many digits as allowed and never gives any back: H on "123" reads 12 and leaves the
    // 3 for the next part of the format.
    while (p < text.size() && p - start < maxDigits && text[p] >= '0' && text[p] <= '9') {
      v = v * 10 + (text[p] - '0');
      ++p;
    }
    if (p - start < minDigits) return false;
    out = static_cast<int>(v);
    return true;
  };
  // Matches exactly one character, with no skipping of spaces and no folding of case.
  auto literal = [&](char c) {
    if (p >= text.size() || text[p] != c) return false;
    ++p;
    return true;
  };
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '\\') {
      if (i + 1 < format.size() && !literal(format[i + 1])) return std::nullopt;
      i += 2;
      continue;
    }
    if (c == '\'' || c == '"') {
      std::size_t end = format.find(c, i + 1);
      if (end == std::string_view::npos) end = format.size();
      for (char q : format.substr(i + 1, end - i - 1))
        if (!literal(q)) return std::nullopt;
      i = end + 1;
      continue;
    }
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == c) ++n;
    bool ok = true;
    // A single letter accepts one or two digits, a longer run exactly two: "7" matches H but not
    // HH.
    std::size_t two = n == 1 ? 1 : 2;
    switch (c) {
      case 'y':
        if (n <= 2) {
          ok = number(two, 2, year);
          if (ok) year += year < 50 ? 2000 : 1900;  // two-digit years: 1950..2049
        } else {
          // Four letters need exactly four digits, and three letters take three or four.
          ok = number(n, n > 4 ? n : 4, year);
        }
        break;
      case 'M':
        ok = number(two, 2, month);
        break;
      case 'd':
        ok = number(two, 2, day);
        break;
      case 'H':
        ok = number(two, 2, hour);
        break;
      case 'h':
        ok = number(two, 2, hour12);
        break;
      case 'm':
        ok = number(two, 2, minute);
        break;
      case 's':
        ok = number(two, 2, second);
        break;
      case 'f': {
        int frac = 0;
        ok = number(n, n, frac);
        if (ok) {
          // Scales the digits to milliseconds: "5" under f becomes 500, and "1234567" under
          // fffffff becomes 123, the rest being dropped.
          for (std::size_t k = n; k < 3; ++k) frac *= 10;
          for (std::size_t k = 3; k < n; ++k) frac /= 10;
          ms = frac;
        }
        break;
      }
      case 't':
        if (p < text.size() && (text[p] == 'A' || text[p] == 'P')) {
          pm = text[p] == 'P';
          ++p;
          if (n > 1) ok = literal('M');
        } else {
          ok = false;
        }
        break;
      default:
        for (std::size_t k = 0; k < n && ok; ++k) ok = literal(c);
        break;
    }
    if (!ok) return std::nullopt;
    i += n;
  }
  // Text left over after the format is a mismatch, which lets Parse tell a bare date from a date
  // with a time.
  if (p != text.size()) return std::nullopt;
  if (hour12 >= 0) {
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    // A 12-hour field overrides any 24-hour one. 12 AM gives hour 0 and 12 PM gives 12; without a
    // marker the hour counts as morning.
    hour = hour12 % 12 + (pm == 1 ? 12 : 0);
  }
  auto d = DateTicks(year, month, day);
  auto t = TimeTicks(hour, minute, second, ms);
  // An impossible date such as 2023-02-30 is an ordinary mismatch here and logs nothing, unlike in
  // the constructor.
  if (!d || !t) return std::nullopt;
  return DateTime(*d + *t, kind, 0);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  static constexpr std::string_view kFormats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd",
                                                  "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy"};
  // A trailing Z is accepted only with the T form and marks the result as UTC. No format below has
  // a Z, so other texts ending in one fail.
  if (!text.empty() && text.back() == 'Z') {
    auto r = ParseExact(text.substr(0, text.size() - 1), "yyyy-MM-ddTHH:mm:ss", DateTimeKind::Utc);
    if (r) return r;
  }
  // Each format must match the whole text, so at most one can succeed. Slashed dates put the month
  // first: 03/04/2024 is 4 March.
  for (auto f : kFormats)
    if (auto r = ParseExact(text, f)) return r;
  return std::nullopt;
}

}  // namespace eng
