/*
 * Checks a date kept as six separate editable numbers, from seconds to years, and its conversion
 * to and from the engine's date type, then the calendar step in TimeData that raises the new year
 * event. Parts that form no date are still converted, to the nearest usable one, with a warning.
 */
#include <gtest/gtest.h>

#include "core/save/TimeData.h"
#include "core/save/YarvDateTime.h"
#include "engine/log/Log.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

class YarvDateTimeTest : public SaveRecordsTest {};

TEST_F(YarvDateTimeTest, PrintsPlainNumbers) {
  struct Case {
    eng::DateTime date;
    const char* text;
  };
  // The day comes before the month and nothing is padded with zeros: four minutes past seven
  // prints as 7:4.
  for (const Case& c : {Case{eng::DateTime(2024, 3, 5, 7, 4, 9), "5/3/2024 at 7:4:9"},
                        Case{eng::DateTime(600, 1, 1), "1/1/600 at 0:0:0"},
                        Case{eng::DateTime(1999, 12, 31, 23, 59, 58), "31/12/1999 at 23:59:58"}}) {
    YarvDateTime y(c.date);
    EXPECT_EQ(y.ToString(), c.text);
    EXPECT_EQ(y.GetDateTime(), c.date);
  }
}

TEST_F(YarvDateTimeTest, CreateNewDateTimeOverwritesAndDropsTheFraction) {
  YarvDateTime y(eng::DateTime(2024, 3, 5));
  y.CreateNewDateTime(eng::DateTime(2025, 6, 7, 8, 9, 10, 500, eng::DateTimeKind::Local));
  EXPECT_EQ(y.Year, 2025);
  EXPECT_EQ(y.Second, 10);
  EXPECT_EQ(y.GetDateTime(), eng::DateTime(2025, 6, 7, 8, 9, 10));
}

// Saved parts come from files a user can edit: parts that name no date are
// clamped (with a warning), never undefined.
TEST_F(YarvDateTimeTest, InvalidPartsAreClamped) {
  eng::LogCapture log;
  struct Case {
    int s, mi, h, d, mo, y;
    eng::DateTime expected;
  };
  // Each part is brought into its own range, the day last, since its limit depends on month and
  // year: 31 February becomes 28 in 2023, while 30 February becomes 29 in 2024. In the third case
  // 99 seconds become 59, -5 minutes 0, hour 24 becomes 23, day 0 becomes 1, month 13 becomes 12.
  for (const Case& c : {Case{0, 0, 0, 31, 2, 2023, eng::DateTime(2023, 2, 28)},
                        Case{0, 0, 0, 30, 2, 2024, eng::DateTime(2024, 2, 29)},
                        Case{99, -5, 24, 0, 13, 10000, eng::DateTime(9999, 12, 1, 23, 0, 59)},
                        Case{0, 0, 0, 0, 0, 0, eng::DateTime(1, 1, 1)}}) {
    YarvDateTime y;
    y.Second = c.s, y.Minute = c.mi, y.Hour = c.h, y.Day = c.d, y.Month = c.mo, y.Year = c.y;
    EXPECT_FALSE(y.IsValid());
    EXPECT_EQ(y.GetDateTime(), c.expected) << y.ToString();
  }
  // One warning for each of the four conversions; asking IsValid adds none.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning, "is no valid date"), 4);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(YarvDateTimeTest, NewYearOnlyWhenTheYearChanges) {
  int years = 0;
  // The event belongs to the class, not to an object, so it can be subscribed before any TimeData
  // exists.
  TimeData::OnNewYear->Add([&] { ++years; });
  TimeData time;
  time.CurrentDate = eng::DateTime(600, 12, 30);
  time.IncreaseDay();
  EXPECT_EQ(years, 0);
  time.IncreaseDay();  // 31 December -> 1 January
  EXPECT_EQ(years, 1);
  EXPECT_EQ(time.GetDate(), eng::DateTime(601, 1, 1));
  time.IncreaseDay();
  EXPECT_EQ(years, 1);
  // A jump over two years, 601 to 603, still raises the event once.
  time.IncreaseYear(2);
  EXPECT_EQ(years, 2);
  EXPECT_EQ(time.GetDate(), eng::DateTime(603, 1, 2));
}

}  // namespace
