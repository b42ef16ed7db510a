/*
 * Checks eng::TimeSpan, a signed length of time in ticks of 100 ns: its parts and totals,
 * conversion from floating-point units, and its text forms.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::TimeSpan;

TEST(TimeSpan, TotalsAndComponents) {
  TimeSpan t(1, 2, 3, 4, 500);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 2);
  EXPECT_EQ(t.Minutes(), 3);
  EXPECT_EQ(t.Seconds(), 4);
  EXPECT_EQ(t.Milliseconds(), 500);
  // One day, 2 hours, 3 minutes and 4.5 seconds are 86400 + 7200 + 180 + 4.5 seconds.
  EXPECT_DOUBLE_EQ(t.TotalSeconds(), 93784.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.25).TotalMilliseconds(), 1250);
  // A 64th of a second is exactly 156,250 ticks, so frames of this length add up without rounding.
  EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 64).Ticks(), 156250);
  EXPECT_EQ((-TimeSpan::FromSeconds(5)).Seconds(), -5);
  EXPECT_EQ(TimeSpan::FromSeconds(-5).Duration(), TimeSpan::FromSeconds(5));
  EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(2));
}

TEST(TimeSpan, FloatingConversionsSaturate) {
  // Casting a double beyond the 64-bit range to an integer is undefined in C++, so the conversion
  // must limit the value first; NaN becomes zero.
  EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), INT64_MAX);
  EXPECT_EQ(TimeSpan::FromDays(-1e300).Ticks(), INT64_MIN);
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
}

TEST(TimeSpan, Formatting) {
  struct Case {
    TimeSpan value;
    const char* format;
    const char* text;
  };
  // Parts carry over, so 25 hours print as 1.01. Lowercase f cuts to the given digits, 1.234 to
  // 1.23, while uppercase F also drops trailing zeros.
  const Case cases[] = {
      {TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},
      {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
      {TimeSpan(0, 25, 3, 4), "d\\.hh\\:mm", "1.01:03"},
      {TimeSpan::FromSeconds(7), "m':'ss", "0:07"},
      {TimeSpan::FromMilliseconds(1234), "s\\.ff", "1.23"},
      {TimeSpan::FromMilliseconds(1200), "s\\.FF", "1.2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
  EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
}

}  // namespace
