#pragma once
// The conquest reward pop-up: opened after a won attack on a kingdom's land
// (every win but the very first), it shows what the land brings, hands the
// land to the player and offers to multiply its money and population by the
// level's reward multiplier. The claim and rewarded buttons close it.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "map/attack/NewLandConqueredUI.h"
#include "map/lands/Land.h"

class LandTakenRewardHandler : public eng::Component {
 public:
  // The pop-up opened and closed, with the land's id.
  static inline eng::ProcessStatic<eng::Event<std::int32_t>> LandTakenPopUpOpened{};
  static inline eng::ProcessStatic<eng::Event<std::int32_t>> LandTakenPopUpClosed{};

  eng::Ref<NewLandConqueredUI> landUI;

  // The land whose pop-up is open, else null.
  Land* CurrentLand() const { return _currentLand.Get(); }
  // Sets the level's reward multiplier, fills the pop-up while the land
  // still has its old owner, hands the land to the player, then shows the
  // pop-up and announces it. A null land is reported and changes nothing.
  void ActivateLandTaken(Land* land);
  // With a land open: hides the pop-up, announces it closed and forgets the
  // land; with none, nothing. The argument changes nothing.
  void ClosePopUp(bool wasRewardMultiplied);
  // The open land's money and population times the reward multiplier.
  void GiveReward();

 private:
  eng::Ref<Land> _currentLand;
};
