#pragma once
// A saved wall-clock date-time: six ints. The values come from files a user
// can edit, so GetDateTime clamps parts that form no valid date instead of
// failing.
#include <cstdint>
#include <string>

#include "engine/serial/FieldTypes.h"
#include "engine/time/DateTime.h"

class YarvDateTime {
 public:
  std::int32_t Second = 0;
  std::int32_t Minute = 0;
  std::int32_t Hour = 0;
  std::int32_t Day = 0;
  std::int32_t Month = 0;
  std::int32_t Year = 0;

  // The game never builds one without a date; this zeroed state is what the save reader fills.
  YarvDateTime() = default;
  explicit YarvDateTime(const eng::DateTime& dateTime) { CreateNewDateTime(dateTime); }

  // Overwrites the six parts with those of dateTime.
  void CreateNewDateTime(const eng::DateTime& dateTime);
  // True when the six parts name a real calendar date and time of day.
  bool IsValid() const;
  // The date-time of the six parts (no fraction of a second, kind unspecified).
  // Parts that form no valid date are clamped into range (year 1..9999, month
  // 1..12, day 1..length of that month, hour 0..23, minute and second 0..59)
  // and a warning is logged.
  eng::DateTime GetDateTime() const;
  // "day/month/year at hour:minute:second", plain decimal numbers.
  std::string ToString() const;
};

// The field table, described at the bottom of YarvDateTime.cpp.
template <>
struct eng::ClassMapOf<YarvDateTime> {
  static void Describe(eng::ClassMap<YarvDateTime>& m);
};
