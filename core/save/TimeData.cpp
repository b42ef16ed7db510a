#include "core/save/TimeData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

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

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<TimeData>::Describe(eng::ClassMap<TimeData>& m) {
  using T = TimeData;
  m.Type("TimeData").Base<BaseData>();
  m.Field("CurrentDate", &T::CurrentDate);  // the in-game calendar; a new game starts on 1 January 600
  m.StaticName("OnNewYear");
  m.Field("TreeTime", &T::TreeTime);      // seconds played in the family view (analytics)
  m.Field("MapTime", &T::MapTime);        // seconds played in the map view (analytics)
  m.Field("TycoonTime", &T::TycoonTime);  // seconds played in the village view (analytics)
  // seconds counted toward the board-mode unlock
  m.Field("DiceBoardActivationCounter", &T::DiceBoardActivationCounter);
  m.Field("TycoonEventRaiseTime", &T::TycoonEventRaiseTime);  // seconds between village decision cards (120)
  m.Field("LandCaptureCounter", &T::LandCaptureCounter);      // seconds toward the next rival land capture
  m.Field("DiplomacyMoneyCounter", &T::DiplomacyMoneyCounter);  // the three diplomacy cooldowns, in seconds
  m.Field("DiplomacyPopulationCounter", &T::DiplomacyPopulationCounter);
  m.Field("DiplomacyRecruitCounter", &T::DiplomacyRecruitCounter);
  m.Field("IsMoneyCounterActive", &T::IsMoneyCounterActive);  // whether each cooldown runs
  m.Field("IsPopulationCounterActive", &T::IsPopulationCounterActive);
  m.Field("IsRecruitCounterActive", &T::IsRecruitCounterActive);
  m.Field("TimeScale", &T::TimeScale);  // game speed set by the developer tools (1)
  // seconds before the family view's dot lights: 120, +60 per lighting, at most 300
  m.Field("TYCOON_TREE_TIMER", &T::TYCOON_TREE_TIMER);
}
