#pragma once
// An upgrade button of a village building panel, as the screen effects ask it.
#include "engine/scene/Component.h"

class IBaseUpgradeButton : public eng::Component {
 public:
  // Its cost is covered: in gems by the gem count, in money by the kingdom's
  // total money; false for any other payment.
  virtual bool IsAffordable() const = 0;
};
