#pragma once
// The pooled money spend high burst.
#include "core/pooling/SpendPoolItem.h"

class MoneySpendHighPoolItem : public SpendPoolItem {
 protected:
  Wrenfall::PoolingPlugin::PoolingItemTypes PoolType() const override {
    return Wrenfall::PoolingPlugin::PoolingItemTypes::MONEY_SPEND_HIGH;
  }
};
