#pragma once
// The castle curves of a land tile: the asset set on the tile, else the
// container's entry of the tile's land (index land id - 1, -1 on an object
// without a land), found on first use and then kept.
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "map/economy/LandEconomySO.h"

class LandEconomy : public eng::Component {
 public:
  eng::AssetRef<LandEconomySO> _economyData;

  // The land's curves; null while the container has none for it.
  const eng::AssetRef<LandEconomySO>& economyData();
};
