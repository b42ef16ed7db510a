#pragma once
// The claim button of the conquest pop-up: closes the pop-up and plays the
// conquest's effects, grants the conquest dice, offers an interstitial when
// the land never had a rewarded view, then announces the claimed land.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class NewLandConqueredUI;

class LandTakenButtonHandler : public eng::Component {
 public:
  static constexpr const char* kInterstitialPlacement = "land_buy";

  // The claimed land's id.
  static inline eng::ProcessStatic<eng::Event<std::int32_t>> onRewardClaimed{};

  eng::Ref<NewLandConqueredUI> conqueredUI;

  // Finds the button and listens to it.
  void OnCreate() override;
  void OnDestroy() override;

  void OnClick();
  // Announces the pop-up's land.
  void OnLandRewardClaimed();

 private:
  eng::Ref<eng::Button> button;
};
