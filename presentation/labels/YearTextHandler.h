#pragma once
// The calendar date of the family view, month/day/year: "MM/dd/yyyy", or
// "MM/dd/yyy" while the year is below 1000 (year 845 reads 845, not 0845).
// Written in the start step and on every new day while enabled.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/ui/TextLabel.h"

class YearTextHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _text;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  // Writes the saved calendar date.
  void Refresh();

  static std::string FormatDate(const eng::DateTime& date);

 private:
  bool subscribed_ = false;
};
