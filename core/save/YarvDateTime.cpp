/*
 * Splits a date-time into six saved integers and builds it again on request. Since the integers
 * can hold anything after a load, GetDateTime checks them with IsValid and repairs them if needed;
 * the stored parts themselves are not changed.
 */
#include "core/save/YarvDateTime.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

void YarvDateTime::CreateNewDateTime(const eng::DateTime& dateTime) {
  Second = dateTime.Second();
  Minute = dateTime.Minute();
  Hour = dateTime.Hour();
  Day = dateTime.Day();
  Month = dateTime.Month();
  Year = dateTime.Year();
}

bool YarvDateTime::IsValid() const {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12) return false;
  // Comes after the year and month check because the month length depends on both: 29/2/2024
  // passes, 29/2/2023 does not.
  if (Day < 1 || Day > eng::DateTime::DaysInMonth(Year, Month)) return false;
  return Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59;
}

eng::DateTime YarvDateTime::GetDateTime() const {
  if (IsValid()) return eng::DateTime(Year, Month, Day, Hour, Minute, Second);
  eng::Log::Warning("Saved date-time " + ToString() + " is no valid date; its parts were clamped");
  const int year = std::clamp(Year, 1, 9999);
  const int month = std::clamp(Month, 1, 12);
  // Uses the clamped year and month, so the length looked up is that of a real month: 31/2/2023
  // becomes 28/2/2023, and six zeros become midnight on 1/1/1.
  const int day = std::clamp(Day, 1, eng::DateTime::DaysInMonth(year, month));
  return eng::DateTime(year, month, day, std::clamp(Hour, 0, 23), std::clamp(Minute, 0, 59),
                       std::clamp(Second, 0, 59));
}

std::string YarvDateTime::ToString() const {
  // Numbers are not padded, as in "5/3/2024 at 9:7:0".
  return std::to_string(Day) + "/" + std::to_string(Month) + "/" + std::to_string(Year) + " at " +
         std::to_string(Hour) + ":" + std::to_string(Minute) + ":" + std::to_string(Second);
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<YarvDateTime>::Describe(eng::ClassMap<YarvDateTime>& m) {
  m.Type("YarvDateTime");
  m.Field("Second", &YarvDateTime::Second);
  m.Field("Minute", &YarvDateTime::Minute);
  m.Field("Hour", &YarvDateTime::Hour);
  m.Field("Day", &YarvDateTime::Day);
  m.Field("Month", &YarvDateTime::Month);
  m.Field("Year", &YarvDateTime::Year);
}
