#pragma once
// The advertising banner as the layers before the services see it.
#include "core/neighbours/RegisteredNeighbour.h"

class IBannerAdManager : public RegisteredNeighbour<IBannerAdManager> {
 public:
  virtual ~IBannerAdManager() = default;
  // True while the advertising banner is shown; false once advertisements
  // are removed. Views move clear of the banner while it is true.
  virtual bool IsBannerActive() const = 0;
};
