#pragma once
// The portrait button the pop-ups show for each person a card concerns (a
// member or a kingdom king's record): the portrait on the sex colour, the
// name with its shadow and the age; tapping it opens the detail card.
#include "engine/scene/ObjectTemplate.h"

eng::AssetRef<eng::ObjectTemplate> PortraitButtonTemplate();
