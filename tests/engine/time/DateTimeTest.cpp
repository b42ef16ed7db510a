/*
 * Checks eng::DateTime, which counts ticks of 100 ns from the start of year one and carries a
 * kind: unspecified, UTC or local. The tests cover calendar arithmetic, two serial forms,
 * formatting and parsing. Conversion to and from local time uses an offset shared by the whole
 * process, so the tests that depend on it set it first. Invalid or out-of-range dates are logged
 * and give a limit value, while text that cannot be parsed gives an empty result.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;

class DateTimeTest : public ::testing::Test {
 protected:
  // Some tests change the process-wide local offset; resetting after each test keeps it from
  // leaking into the next one.
  void TearDown() override { eng::ProcessStatics::ResetAll(); }
};

TEST_F(DateTimeTest, TicksCountFromYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638'396'640'000'000'000);
  // A millisecond is 10,000 ticks, so the last one of the calendar begins 9,999 ticks before
  // MaxTicks.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Unspecified).Ticks(),
            DateTime::MaxTicks - 9999);
  DateTime d(2024, 2, 29, 13, 45, 30, DateTimeKind::Utc);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
  // January's 31 days plus 29 in February make day 60.
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(DateTime(2024, 1, 1).DayOfWeek(), eng::DayOfWeek::Monday);
  // The left side is UTC and the right side unspecified; they are equal because comparison ignores
  // the kind.
  EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(13, 45, 30));
}

TEST_F(DateTimeTest, InvalidDateIsLoggedAndGivesMinValue) {
  eng::LogCapture logs;
  // 2023 is not a leap year, so February 29 does not exist.
  DateTime d(2023, 2, 29);
  EXPECT_EQ(d.Ticks(), 0);
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "not a valid date"));
}

TEST_F(DateTimeTest, Arithmetic) {
  DateTime d(2024, 12, 31, 23, 59, 30);
  EXPECT_EQ(d.AddSeconds(45), DateTime(2025, 1, 1, 0, 0, 15));
  // 2024 has 366 days, so going back 365 from December 31 stays within the year and lands on
  // January 1.
  EXPECT_EQ(d.AddDays(-365), DateTime(2024, 1, 1, 23, 59, 30));
  EXPECT_EQ(d.AddDays(0.5), DateTime(2025, 1, 1, 11, 59, 30));
  // A day that the target month lacks becomes that month's last day: February 29 turns into the
  // 28th in 2025 but is kept in 2028.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  // Thirteen months before March 2024 is February 2023, where day 31 is cut to 28.
  EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
  EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1), TimeSpan::FromDays(1));
  EXPECT_EQ(d.AddSeconds(1).Kind(), d.Kind());
}

TEST_F(DateTimeTest, ArithmeticOutsideTheCalendarIsClampedAndLogged) {
  eng::LogCapture logs;
  // Each of the three calls leaves the calendar, stops at the nearer end and logs one error, which
  // gives the count of 3 below.
  EXPECT_EQ(DateTime(9999, 12, 31).AddDays(2).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(DateTime(1, 1, 1).AddSeconds(-1).Ticks(), 0);
  EXPECT_EQ(DateTime(9999, 1, 1).AddYears(5).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 3);
}

TEST_F(DateTimeTest, ComparisonsLookAtTicksOnly) {
  DateTime a(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc);
  DateTime b(2024, 5, 1, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(a, b);
  EXPECT_LT(a, a.AddSeconds(1));
  EXPECT_GT(a, a.AddTicks(-1));
  EXPECT_LE(a, b);
}

TEST_F(DateTimeTest, SerialFormCarriesTheKind) {
  DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  const std::int64_t ticks = utc.Ticks();
  // The kind sits in the top two bits above 62 bits of ticks. UTC sets bit 62, and an unspecified
  // kind leaves both bits clear.
  EXPECT_EQ(utc.ToBinary(), ticks | (std::int64_t{1} << 62));
  EXPECT_EQ(DateTime(2024, 1, 1).ToBinary(), ticks);
  EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);
  EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).Kind(), DateTimeKind::Utc);

  // Local: the top bit set and the UTC instant in the low 62 bits, so the text is negative.
  DateTime::SetLocalOffset(TimeSpan(3, 0, 0));
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Hour(), 3);
  std::int64_t bin = local.ToBinary();
  EXPECT_LT(bin, 0);
  // The expected value uses the UTC ticks although the local value reads three hours later, so the
  // form must hold the UTC instant.
  EXPECT_EQ(bin, static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | 0x8000000000000000ULL));
  // Reading adds the current offset again, so the same local time comes back only while the offset
  // is unchanged.
  DateTime back = DateTime::FromBinary(bin);
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back, local);
  // With the top bit set the value is 638396640000000000 minus 2^63, which is this negative
  // number.
  EXPECT_EQ(std::to_string(bin), "-8584975396854775808");
}

TEST_F(DateTimeTest, LocalTimeBeforeTheOffsetRoundTrips) {
  // A local instant within the first hours of year one has a negative UTC tick count.
  DateTime::SetLocalOffset(TimeSpan(2, 0, 0));
  // 01:00 local time at an offset of two hours is one hour before year one in UTC, or
  // -36,000,000,000 ticks. The reader must recognize such a wrapped value in the low 62 bits.
  DateTime local = DateTime::FromTicks(TimeSpan::TicksPerHour, DateTimeKind::Local);
  DateTime back = DateTime::FromBinary(local.ToBinary());
  EXPECT_EQ(back, local);
}

TEST_F(DateTimeTest, RawSerialFormDoesNoConversion) {
  // With an offset of five hours, any conversion in the raw form would shift the ticks and fail
  // the comparisons below.
  DateTime::SetLocalOffset(TimeSpan(5, 0, 0));
  for (auto kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    DateTime d = DateTime::FromTicks(636'000'000'000'000'123, kind);
    std::int64_t raw = d.ToBinaryRaw();
    EXPECT_EQ(raw & 0x3FFFFFFFFFFFFFFFLL, d.Ticks());
    // The cast to unsigned comes before the shift, because a negative value would otherwise bring
    // in copies of its sign bit.
    EXPECT_EQ(static_cast<int>(static_cast<std::uint64_t>(raw) >> 62), static_cast<int>(kind));
    DateTime back = DateTime::FromBinaryRaw(raw);
    EXPECT_EQ(back.Ticks(), d.Ticks());
    EXPECT_EQ(back.Kind(), kind);
  }
  EXPECT_EQ(DateTime().Ticks(), 0);
  EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
}

TEST_F(DateTimeTest, FormatsTheTokensTheGameUses) {
  struct Case {
    DateTime value;
    const char* format;
    const char* text;
  };
  // Three y's pad the year to at least three digits and never cut it: 60 gives 060 and 2024 stays
  // 2024. Single letters drop the padding, hh uses the 12-hour clock so 17 becomes 05, and quoted
  // or backslashed letters are copied as they are.
  const Case cases[] = {
      {DateTime(2024, 3, 5, 7, 8, 9), "yyyy-MM-dd", "2024-03-05"},
      {DateTime(2024, 3, 5, 7, 8, 9), "MM/dd/yyyy HH:mm:ss", "03/05/2024 07:08:09"},
      {DateTime(600, 1, 2), "MM/dd/yyy", "01/02/600"},
      {DateTime(60, 1, 2), "MM/dd/yyy", "01/02/060"},
      {DateTime(2024, 11, 25), "MM/dd/yyy", "11/25/2024"},
      {DateTime(600, 1, 2), "yyyy", "0600"},
      {DateTime(2024, 3, 5, 17, 8, 9), "d.M.yy H:m:s", "5.3.24 17:8:9"},
      {DateTime(2024, 3, 5, 17, 8, 9), "hh tt 'at' HH\\h", "05 PM at 17h"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString(), "03/05/2024 07:08:09");
}

TEST_F(DateTimeTest, ParsesWhatItFormats) {
  const char* formats[] = {"yyyy-MM-dd", "MM/dd/yyy", "MM/dd/yyyy HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.fff"};
  DateTime d(2023, 7, 14, 21, 5, 33, 250, DateTimeKind::Unspecified);
  for (const char* f : formats) {
    auto parsed = DateTime::ParseExact(d.ToString(f), f);
    ASSERT_TRUE(parsed) << f;
    // The comparison goes through text because a date-only format loses the time of day, so the
    // parsed value need not equal d.
    EXPECT_EQ(parsed->ToString(f), d.ToString(f));
  }
  EXPECT_EQ(DateTime::ParseExact("03/05/600", "MM/dd/yyy"), DateTime(600, 3, 5));
  EXPECT_EQ(DateTime::ParseExact("2024-02-29", "yyyy-MM-dd", DateTimeKind::Utc)->Kind(), DateTimeKind::Utc);
  // Parsing must match the format fully: a day that does not exist, one digit for dd, a trailing
  // character and empty text are all refused.
  EXPECT_FALSE(DateTime::ParseExact("2023-02-29", "yyyy-MM-dd"));
  EXPECT_FALSE(DateTime::ParseExact("2023-02-2", "yyyy-MM-dd"));
  EXPECT_FALSE(DateTime::ParseExact("2023-02-20x", "yyyy-MM-dd"));
  EXPECT_FALSE(DateTime::ParseExact("", "yyyy-MM-dd"));
  EXPECT_EQ(DateTime::Parse("2024-01-02 03:04:05"), DateTime(2024, 1, 2, 3, 4, 5));
  EXPECT_EQ(DateTime::Parse("2024-01-02T03:04:05Z")->Kind(), DateTimeKind::Utc);
  // With slashes the month comes first, so this is January 2.
  EXPECT_EQ(DateTime::Parse("01/02/2024"), DateTime(2024, 1, 2));
  EXPECT_FALSE(DateTime::Parse("soon"));
}

}  // namespace
