#pragma once
// The pooled income figure over a land or building.
#include "core/pooling/TextPoolItem.h"

class IncomeTextPoolItem : public TextPoolItem {};
