#pragma once
// A button that plays a rewarded advertisement of its placement: a tap asks
// the publisher for it, and when the publisher pays that placement after
// this button's tap the kind's reward follows. The publisher also hears of
// every offer of the placement and every offer left to run out.
#include <map>
#include <string>

#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class RewardedVideoButton : public eng::Component {
 public:
  eng::Ref<eng::Button> button;

  void OnStart() override;
  // The button's click: asks the publisher for the advertisement.
  void OnClick();
  // The publisher paid an advertisement of this placement.
  void OnRewardedPaid(const std::string& placement);
  // One more offer of the placement ("offered").
  void SetOfferCount();
  // The offer ran out without a tap ("declined").
  void OnTimerEnd();
  bool IsWaiting() const { return waiting_; }
  // Offers of a placement made so far in this run of the game.
  static int OfferCount(const std::string& placement);

 protected:
  virtual const char* Placement() const = 0;
  // Whether a tap may start the advertisement now (a refused tap starts nothing).
  virtual bool CanStartView() { return true; }
  // The advertisement of this button's tap was watched.
  virtual void OnRewardedCompleted() = 0;

 private:
  void SendAdEvent(const std::string& status) const;
  static inline eng::ProcessStatic<std::map<std::string, int>> offerCounts_{};
  bool waiting_ = false;
};
