/*
 * Shows the remaining time of the rewarded landlord on the slot's land, asking the land's own
 * timer each frame and keeping no time itself.
 */
#include "map/landlord/RVTimerMainCastle.h"

#include "map/landlord/LandOwner.h"
#include "map/landlord/RVLandlordTime.h"
#include "map/lands/Land.h"

std::string RVTimerMainCastle::FormatTime(float seconds) {
  return FormatRVLandlordTime(seconds);
}

void RVTimerMainCastle::OnUpdate() {
  const LandOwner* slot = owner.Get();
  const Land* land = slot ? slot->SelectedLand.Get() : nullptr;
  const RVLandlordTimer* timer = land ? land->landTimer() : nullptr;
  if (!timer) return;
  const float left = timer->getRemainingTime();
  if (eng::TextLabel* label = timerText.Get()) label->SetText(FormatTime(left));
  // Once hidden, the countdown is shown again from outside, by LandOwner::ShowRewardedState or
  // MainCastleUI::RefreshRewardedTimer.
  if (left <= 0) Owner().SetActive(false);
}

void RVTimerMainCastle::OnClickFireLandLord() {
  const LandOwner* slot = owner.Get();
  const Land* land = slot ? slot->SelectedLand.Get() : nullptr;
  if (RVLandlordTimer* timer = land ? land->landTimer() : nullptr) timer->OnTimerEnd();
  Owner().SetActive(false);
}
