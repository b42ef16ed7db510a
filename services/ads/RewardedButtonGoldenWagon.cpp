/*
 * GoldenWagonOffers listens for new wagons and attaches an offer component to each one's button.
 * That component then waits for a click and for the publisher's payment, in that order, before it
 * pays the first land and destroys the wagon. waiting_ links the two steps, so a payment without a
 * click is ignored.
 */
#include "services/ads/RewardedButtonGoldenWagon.h"

#include <string>

#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/sdk/Sdks.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/income/IncomeManager.h"
#include "village/vehicles/GoldenCarriageHandler.h"

void RewardedButtonGoldenWagon::OnStart() {
  if (eng::Button* b = button.Get()) b->OnClick.AddPersistent<&RewardedButtonGoldenWagon::OnClick>(this);
  if (eng::TextLabel* label = amountText.Get()) label->SetText(std::to_string(OfferAmount()));
  if (!eng::DeviceServices::HasCurrent()) return;
  // The publisher may call back after the wagon is gone, so the listener holds a Ref and tests it.
  const eng::Ref<RewardedButtonGoldenWagon> self(*this);
  eng::DeviceServices::Current().Sdks().Publisher().AddOnRewardedVideoAdRewardedListener(
      [self](const std::string& placement, const eng::AdInfo&) {
        RewardedButtonGoldenWagon* me = self.Get();
        if (me && placement == kPlacement) me->OnRewardedCompleted();
      });
}

int RewardedButtonGoldenWagon::OfferAmount() const {
  const IncomeManager* income = IncomeManager::RegisteredInstance();
  // Without an income manager the offer is 0. An income of 5 with a multiplier of 1.5 gives 7.5,
  // cut to 7.
  return static_cast<int>((income ? income->GetIncomePerSecondForRewarded() : 0) * multiplier);
}

void RewardedButtonGoldenWagon::OnClick() {
  if (!eng::DeviceServices::HasCurrent()) return;
  waiting_ = true;
  eng::DeviceServices::Current().Sdks().Publisher().ShowRewardedVideo(kPlacement);
}

void RewardedButtonGoldenWagon::OnRewardedCompleted() {
  if (!waiting_) return;
  // Cleared before paying, so a repeated notice pays nothing more.
  waiting_ = false;
  UpgradeableBuilding::PayFirstLand(OfferAmount());
  // Comes last because the button sits below the wagon and goes with it.
  if (GoldenWagon* w = wagon.Get()) eng::Destroy(w->Owner());
}

void RewardedButtonGoldenWagon::OnTimerEnd() {
  // Only records the outcome; waiting_ is left alone, so a view already started can still pay.
  declined_ = true;
}

void GoldenWagonOffers::OnEnable() {
  GoldenCarriageHandler::OnGoldenCarriageCreated->Add<&GoldenWagonOffers::Fit>(this);
}

void GoldenWagonOffers::OnDisable() {
  GoldenCarriageHandler::OnGoldenCarriageCreated->Remove<&GoldenWagonOffers::Fit>(this);
}

void GoldenWagonOffers::Fit(GoldenWagon& wagon) {
  eng::Transform* at = wagon.GetTransform().Find("Offer/OfferButton");
  // A wagon without this child gets no offer.
  if (!at) return;
  auto& offer = at->Owner().AddComponent<RewardedButtonGoldenWagon>();
  // OnStart reads the button, the label and the multiplier, so they have to be filled in before it
  // runs.
  offer.button = at->Owner().GetComponent<eng::Button>();
  if (eng::Transform* amount = wagon.GetTransform().Find("Offer/OfferAmount"))
    offer.amountText = amount->Owner().GetComponent<eng::TextLabel>();
  offer.wagon = &wagon;
  offer.multiplier = multiplier;
  const eng::Ref<RewardedButtonGoldenWagon> ref(offer);
  // A Ref again, as the wagon's event may outlast the offer component.
  wagon.OnOfferEnded.Add([ref] {
    if (RewardedButtonGoldenWagon* o = ref.Get()) o->OnTimerEnd();
  });
}
