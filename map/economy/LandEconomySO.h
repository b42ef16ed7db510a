#pragma once
// The castle curves of one land: which buildings it offers and the curves of
// its barracks (attack), mine (income), farm (population), fortress (defence)
// and town hall. Filled from the map-upgrade rows of the land at start.
#include <string>

#include "core/data/MapLandData.h"
#include "engine/res/Asset.h"
#include "map/economy/LandMLData.h"

class LandEconomySO : public eng::Asset {
 public:
  using eng::Asset::Asset;

  std::string landType;  // the land type text of the last row loaded
  bool hasAttackUpgrade = false;
  bool hasIncomeUpgrade = false;
  bool hasPopulationUpgrade = false;
  bool hasDefenceUpgrade = false;
  bool hasLandUpgrade = false;  // the town hall: no row loads it, so loading only ever clears it
  LandMLData attackEconomy;
  LandMLData incomeEconomy;
  LandMLData populationEconomy;
  LandMLData defenceEconomy;
  LandMLData landLevelEconomy;

  // Takes the row's land type text, then the building its upgrade type names
  // ("Earning" mine, "Population" farm, "Attack" barracks, "Defense"
  // fortress) is offered and loads the row; any other upgrade type changes
  // no curve and no flag.
  void UpdateEconomyData(const MapLandData& row);
  // No building offered.
  void DisableAll();
};
