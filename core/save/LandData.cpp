#include "core/save/LandData.h"

#include <algorithm>

#include "core/save/NodeData.h"
#include "core/save/SaveClassMaps.h"

LandData::LandData(std::int32_t landID, KingdomFamily family, double money, double population,
                   std::int32_t happiness, LandLevel level, std::int32_t price, std::int32_t baseIncomePerSec,
                   std::int32_t basePopulationPerSec, std::int32_t rewardedNeeded, std::int32_t attackLevel,
                   std::int32_t defenceLevel, std::int32_t incomeBoostLevel,
                   std::int32_t populationBoostLevel, ::LandType landType)
    : LandID(landID),
      Family(family),
      LandPeopleList(save::NewList<save::Ptr<NodeData>>()),
      PopulationDouble(population),
      MoneyDouble(money),
      Happiness(happiness),
      Price(price),
      RewardedNeeded(rewardedNeeded),
      Level(level),
      buildingHealths(save::NewList<save::Ptr<BuildingHealthData>>()),
      AIStealMoeny(-1),
      BaseIncomePerSec(baseIncomePerSec),
      BasePopulationPerSec(basePopulationPerSec),
      AttackLevel(attackLevel),
      DefenceLevel(defenceLevel),
      IncomeBoostLevel(incomeBoostLevel),
      PopulationBoostLevel(populationBoostLevel),
      LandType(landType) {
  CheckNewFields();
}

double LandData::GetMoney() {
  if (MoneyDouble == 0) MoneyDouble = Money;
  return MoneyDouble;
}

double LandData::GetPopulation() {
  if (PopulationDouble == 0) PopulationDouble = Population;
  return PopulationDouble;
}

void LandData::AddToLandList(const save::Ptr<NodeData>& node) {
  if (!node) return;
  if (!LandPeopleList) LandPeopleList = save::NewList<save::Ptr<NodeData>>();
  if (std::find(LandPeopleList->begin(), LandPeopleList->end(), node) == LandPeopleList->end())
    LandPeopleList->push_back(node);
}

void LandData::RemoveFromLandList(const NodeData* node) {
  if (!LandPeopleList) return;
  const auto it = std::find_if(LandPeopleList->begin(), LandPeopleList->end(),
                               [node](const save::Ptr<NodeData>& p) { return p.get() == node; });
  if (it != LandPeopleList->end()) LandPeopleList->erase(it);
}

const eng::ClassInfo& LandData::RecordClass() const {
  return eng::ClassMap<LandData>::Info();
}
