#pragma once
// The pooled rising earning text over village buildings, workers and carts.
#include "core/pooling/TextPoolItem.h"

class TycoonTextPoolItem : public TextPoolItem {};
