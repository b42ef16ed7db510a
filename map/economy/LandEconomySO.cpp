/*
 * Routes a map-upgrade row to the curves of the building its upgrade type names and marks that
 * building as offered. DisableAll clears the flags but keeps the curves, so it must run before a
 * new set of rows, not after.
 */
#include "map/economy/LandEconomySO.h"

void LandEconomySO::UpdateEconomyData(const MapLandData& row) {
  landType = row.landType;
  LandMLData* curves = nullptr;
  bool* offered = nullptr;
  if (row.upgradeType == "Earning") {
    curves = &incomeEconomy;
    offered = &hasIncomeUpgrade;
  } else if (row.upgradeType == "Population") {
    curves = &populationEconomy;
    offered = &hasPopulationUpgrade;
  } else if (row.upgradeType == "Attack") {
    curves = &attackEconomy;
    offered = &hasAttackUpgrade;
  } else if (row.upgradeType == "Defense") {
    curves = &defenceEconomy;
    offered = &hasDefenceUpgrade;
  } else {
    return;
  }
  *offered = true;
  curves->UpdateEconomyData(row);
}

void LandEconomySO::DisableAll() {
  hasAttackUpgrade = false;
  hasIncomeUpgrade = false;
  hasPopulationUpgrade = false;
  hasDefenceUpgrade = false;
  hasLandUpgrade = false;
}
