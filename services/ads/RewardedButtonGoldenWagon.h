#pragma once
// The golden wagon's offer button: it shows the rewarded income per second x
// the offer multiplier (60 by default); a tap plays a rewarded
// advertisement, and once it has been watched that money goes to the
// player's first land and the wagon is gone. The offer ends unanswered when
// the wagon comes home.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "village/vehicles/GoldenWagon.h"

class RewardedButtonGoldenWagon : public eng::Component {
 public:
  static constexpr const char* kPlacement = "GoldenWagon";

  eng::Ref<eng::Button> button;
  eng::Ref<eng::TextLabel> amountText;
  eng::Ref<GoldenWagon> wagon;
  double multiplier = 60;

  void OnStart() override;
  // The money on offer: the rewarded income per second x the multiplier, truncated.
  int OfferAmount() const;
  void OnClick();
  void OnRewardedCompleted();
  // The wagon came home: the offer ends unanswered.
  void OnTimerEnd();
  bool Declined() const { return declined_; }

 private:
  bool waiting_ = false;
  bool declined_ = false;
};

// Fits every golden wagon the spawner makes with its offer button.
class GoldenWagonOffers : public eng::Component {
 public:
  double multiplier = 60;
  void OnEnable() override;
  void OnDisable() override;
  void Fit(GoldenWagon& wagon);
};
