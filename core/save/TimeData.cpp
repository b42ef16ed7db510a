#include "core/save/TimeData.h"

#include "core/save/SaveClassMaps.h"

TimeData::TimeData()
    : CurrentDate(600, 1, 1), TycoonEventRaiseTime(120), TimeScale(1), TYCOON_TREE_TIMER(120) {
  CheckNewFields();
}

void TimeData::IncreaseDay() {
  const int year = CurrentDate.Year();
  CurrentDate = CurrentDate.AddDays(1);
  if (CurrentDate.Year() > year) OnNewYear->Raise();
}

void TimeData::IncreaseYear(int years) {
  CurrentDate = CurrentDate.AddYears(years);
  OnNewYear->Raise();
}

const eng::ClassInfo& TimeData::RecordClass() const {
  return eng::ClassMap<TimeData>::Info();
}
