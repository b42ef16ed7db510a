#pragma once
// Gives every land tile of the map that shows a castle its rising
// people-per-second texts (CastleTextHandler, anchored on the castle
// picture), by wrapping the land manager's map template.
#include "map/lands/LandManager.h"

void ConnectCastleTexts(LandManager& lands);
