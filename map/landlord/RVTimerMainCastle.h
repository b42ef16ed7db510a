#pragma once
// The castle page's countdown of the shown land's rewarded landlord, with
// the button that ends him at once; it hides itself when the time is out.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class LandOwner;

class RVTimerMainCastle : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> timerText;
  eng::Ref<LandOwner> owner;

  void OnUpdate() override;
  // The selected land's rewarded landlord ends now.
  void OnClickFireLandLord();
  static std::string FormatTime(float seconds);
};
