#pragma once
// The label of the rewarded landlord offer: how long a rewarded landlord
// serves, written into its text where the "#" stands.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class RVTimerHireManager : public eng::Component {
 public:
  eng::AssetRef<TextSO> timerTextSo;
  eng::Ref<eng::TextLabel> timerText;
  int activeTime = 60;

  // InitialiseTimers, then the label: the text with "#" replaced by the
  // duration, or "2x For " and the duration without a text.
  void OnEnable() override;
  // The duration from the content (as the land's rewarded-landlord timer reads it).
  void InitialiseTimers();
  static std::string FormatTime(float seconds);
};
