#pragma once
// The in-game calendar and the cooldown counters of the save.
#include "core/save/BaseData.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/serial/FieldTypes.h"
#include "engine/time/DateTime.h"

class TimeData : public BaseData {
 public:
  eng::DateTime CurrentDate;
  // Raised when the calendar enters a new year (not saved).
  static inline eng::ProcessStatic<eng::Event<>> OnNewYear{};
  float TreeTime = 0;
  float MapTime = 0;
  float TycoonTime = 0;
  float DiceBoardActivationCounter = 0;
  float TycoonEventRaiseTime = 0;
  float LandCaptureCounter = 0;
  float DiplomacyMoneyCounter = 0;
  float DiplomacyPopulationCounter = 0;
  float DiplomacyRecruitCounter = 0;
  bool IsMoneyCounterActive = false;
  bool IsPopulationCounterActive = false;
  bool IsRecruitCounterActive = false;
  float TimeScale = 0;
  float TYCOON_TREE_TIMER = 0;

  // 1 January 600 at midnight, TycoonEventRaiseTime 120, TimeScale 1,
  // TYCOON_TREE_TIMER 120; runs the migration.
  TimeData();

  // One day on; OnNewYear when the year number grew.
  void IncreaseDay();
  // years on; always raises OnNewYear.
  void IncreaseYear(int years);
  eng::DateTime GetDate() const { return CurrentDate; }

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of TimeData.cpp.
template <>
struct eng::ClassMapOf<TimeData> {
  static void Describe(eng::ClassMap<TimeData>& m);
};
