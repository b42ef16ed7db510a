#pragma once
// The rewarded button of a map offer: it shows the offered amount (times the
// manager's ratio of its kind) and counts down from CountdownTimer seconds
// with its fill; at 0 the offer counts as ignored and closes. A watched
// advertisement credits the amount to land 1, shows the button's card for
// the king and flies the currency to the head-up display. Closing hides the
// offer object (the button's parent). RewardedButtonMapMoney and
// RewardedButtonMapPopulation are its two kinds.
#include <cstdint>

#include "core/neighbours/IMapOfferButton.h"
#include "court/cards/ActionSO.h"
#include "engine/res/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "services/ads/RewardedVideoButton.h"

class RewardedButtonMapOffer : public RewardedVideoButton, public IMapOfferButton {
 public:
  static constexpr float kDefaultCountdown = 45;

  float CountdownTimer = kDefaultCountdown;
  eng::Ref<eng::TextLabel> amountText;
  eng::Ref<eng::TextLabel> timerText;
  eng::Ref<eng::Image> fillImage;
  // Raised for the king when the offer is taken.
  eng::AssetRef<ActionSO> card;

  void SetOfferCount() override { RewardedVideoButton::SetOfferCount(); }
  void SetAmount(int amount) override;
  void UpdateMap() override;
  int Amount() const { return amount_; }
  float Countdown() const { return countdown_; }
  void Close();

 protected:
  void OnRewardedCompleted() override;

 private:
  void ShowCountdown();
  int amount_ = 0;
  float countdown_ = 0;
};
