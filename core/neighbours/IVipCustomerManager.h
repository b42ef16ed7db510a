#pragma once
// The VIP customer's turn as the village's golden-wagon spawner reads and
// hands it: while it is the VIP customer's turn no golden wagon is made, and
// a wagon made hands the next turn to the VIP customer, whose pop-up takes
// the turn back when it opens.
#include "core/neighbours/RegisteredNeighbour.h"

class IVipCustomerManager : public RegisteredNeighbour<IVipCustomerManager> {
 public:
  virtual ~IVipCustomerManager() = default;
  virtual bool VipCustomerTurn() const = 0;
  virtual void SetVipCustomerTurn(bool turn) = 0;
};
