#pragma once
// Which balance pays an upgrade button's main purchase: the one payment kind
// of the game, shared with the castle upgrades (Money 0, Gem 1).
#include "map/castle/CastleUpgradeTypes.h"
