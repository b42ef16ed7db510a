/*
 * Picks the pool a finished money burst returns to; SpendPoolItem does the rest.
 */
#pragma once
// The pooled money spend burst.
#include "core/pooling/SpendPoolItem.h"

class MoneySpendPoolItem : public SpendPoolItem {
 protected:
  Wrenfall::PoolingPlugin::PoolingItemTypes PoolType() const override {
    return Wrenfall::PoolingPlugin::PoolingItemTypes::MONEY_SPEND;
  }
};
