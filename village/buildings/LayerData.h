#pragma once
// One layer of a building: a separately levelled sub-unit (a cart type of the
// carriage depot, a worker kind of the town hall). Its name is appended to the
// building's id to name the layer's rows and saved levels ("TradePost" and
// "_OrderCart" give "TradePost_OrderCart"); the building panel offers the
// layer from its prestige level on, and, with the condition set, once the
// named building is unlocked.
#include <string>

#include "core/neighbours/BuildingType.h"

struct LayerData {
  std::string Name;
  int PrestigeLevel = 0;
  bool HasBuildingCondition = false;
  ::BuildingType BuildingType = ::BuildingType::Carriage;
};
