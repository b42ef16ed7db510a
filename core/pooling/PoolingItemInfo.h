#pragma once
// One pool's template and batch size, as the scene sets them.
#include "core/pooling/PoolingItemTypes.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"

namespace Wrenfall::PoolingPlugin {

struct PoolingItemInfo {
  PoolingItemTypes ItemType = PoolingItemTypes::INCOME_TEXT;
  eng::AssetRef<eng::ObjectTemplate> ItemPrefab;
  int HowManyCreatedPerRequest = 1;
};

}  // namespace Wrenfall::PoolingPlugin
