#pragma once
// The conquest reward pop-up, as far as its claim button needs it so far:
// the land whose pop-up is open, and closing it. Opening it after a won
// attack comes with the conquest flow.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "map/attack/NewLandConqueredUI.h"
#include "map/lands/Land.h"

class LandTakenRewardHandler : public eng::Component {
 public:
  // The pop-up opened and closed, with the land's id.
  static inline eng::ProcessStatic<eng::Event<std::int32_t>> LandTakenPopUpOpened{};
  static inline eng::ProcessStatic<eng::Event<std::int32_t>> LandTakenPopUpClosed{};

  eng::Ref<NewLandConqueredUI> landUI;

  Land* CurrentLand() const { return _currentLand.Get(); }
  // Shows the pop-up for the land (the conquest flow calls it).
  void Open(Land& land);
  // With a land open: hides the pop-up, announces it closed and forgets the
  // land; with none, nothing. The argument changes nothing.
  void ClosePopUp(bool wasRewardMultiplied);

 private:
  eng::Ref<Land> _currentLand;
};
