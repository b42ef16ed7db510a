/*
 * Picks the pool a finished gem burst returns to; SpendPoolItem does the rest.
 */
#pragma once
// The pooled gem spend burst.
#include "core/pooling/SpendPoolItem.h"

class GemSpendPoolItem : public SpendPoolItem {
 protected:
  Wrenfall::PoolingPlugin::PoolingItemTypes PoolType() const override {
    return Wrenfall::PoolingPlugin::PoolingItemTypes::GEM_SPEND;
  }
};
