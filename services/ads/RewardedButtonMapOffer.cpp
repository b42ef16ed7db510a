/*
 * SetAmount prepares an offer and starts its countdown, which UpdateMap then runs down. The offer
 * ends either by timeout, which raises the manager's reject count for its kind, or by a completed
 * view, which resets that count. Both ways go through Close, which hides the offer and tells the
 * manager.
 */
#include "services/ads/RewardedButtonMapOffer.h"

#include <fmt/format.h>

#include <cstdint>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "engine/core/CompatMath.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/Time.h"
#include "map/offers/MapOfferManager.h"
#include "presentation/effects/CurrencyFlyAnimator.h"

void RewardedButtonMapOffer::SetAmount(int amount) {
  const MapOfferManager* offers = MapOfferManager::RegisteredInstance();
  const std::int64_t ratio = offers ? offers->AdditionRatios.at(Kind()) : 1;
  // Multiplied in 64 bits, so the product does not overflow an int before ToInt converts it: 500
  // at a ratio of 3 gives 1500. Without a manager the ratio is 1.
  amount_ = eng::CompatMath::ToInt(static_cast<double>(static_cast<std::int64_t>(amount) * ratio));
  if (eng::TextLabel* label = amountText.Get()) label->SetText(Utility::FormatCash(amount_));
  // Each new amount restarts the full countdown.
  countdown_ = CountdownTimer;
  ShowCountdown();
}

void RewardedButtonMapOffer::UpdateMap() {
  // Takes off one frame's time, so it expects one call per frame.
  countdown_ -= eng::Time::DeltaTime();
  ShowCountdown();
  if (countdown_ > 0) return;
  if (MapOfferManager* offers = MapOfferManager::RegisteredInstance()) offers->IncreaseReject(Kind());
  OnTimerEnd();
  Close();
}

void RewardedButtonMapOffer::ShowCountdown() {
  // With 9 of 45 seconds left the fill is 0.2; a CountdownTimer of 0 gives an empty fill instead
  // of a division by zero.
  if (eng::Image* fill = fillImage.Get())
    fill->SetFillAmount(CountdownTimer > 0 ? countdown_ / CountdownTimer : 0);
  // Rounded to whole seconds, so 0.4 left already shows 0 while the offer is still open. The clamp
  // keeps an overshoot below 0 off the label.
  if (eng::TextLabel* label = timerText.Get())
    label->SetText(fmt::format("{:.0f}", countdown_ > 0 ? countdown_ : 0));
}

void RewardedButtonMapOffer::OnRewardedCompleted() {
  if (MapOfferManager* offers = MapOfferManager::RegisteredInstance()) offers->ResetReject(Kind());
  Close();
  const auto& game = GlobalVariables::GameData.Get();
  // Without a save, a map or an initial land nothing is credited, yet the card and the flight
  // still follow.
  if (const save::Ptr<LandData> first = game && game->Map ? game->Map->GetInitialLandData() : nullptr) {
    if (Kind() == OfferType::Money)
      first->AddToMoney(amount_);
    else
      first->AddToPopulation(amount_);
  }
  if (ActionManager* actions = ActionManager::RegisteredInstance(); actions && card)
    actions->TriggerDebugAction(card);
  if (auto* flight = eng::FindObjectOfType<CurrencyFlyAnimator>()) {
    if (Kind() == OfferType::Money)
      flight->FlyMoney({0, 0}, 0);
    else
      flight->FlyPopulation({0, 0}, 0);
  }
}

void RewardedButtonMapOffer::Close() {
  // A button without a parent hides nothing, but the manager is still told.
  if (eng::SceneObject* parent =
          Owner().GetTransform().Parent() ? &Owner().GetTransform().Parent()->Owner() : nullptr)
    parent->SetActive(false);
  if (MapOfferManager* offers = MapOfferManager::RegisteredInstance()) offers->OnOfferClosed(*this);
}
