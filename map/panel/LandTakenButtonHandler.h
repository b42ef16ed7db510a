#pragma once
// The claim button of the conquest pop-up: closes the pop-up and plays the
// conquest's effects, grants the conquest dice, offers an interstitial when
// the land never had a rewarded view, then announces the claimed land. The
// pop-up's rewarded button ends the same way.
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

  void OnClick() { ClaimLand(false); }
  // The pop-up closes, the confetti and the land-taken burst play, the
  // conquest dice are granted and the land is announced. A plain claim of
  // a land that never had a rewarded view also tries an interstitial; after
  // the rewarded multiplication the land's label is refreshed before the dice.
  void ClaimLand(bool rewardMultiplied);
  // Announces the pop-up's land.
  void OnLandRewardClaimed();

 private:
  eng::Ref<eng::Button> button;
};
