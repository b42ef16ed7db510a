#include "core/save/ResourceData.h"

#include <vector>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

namespace {

std::vector<save::Ptr<LandData>> LandsOf(KingdomFamily family) {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map) return {};
  return game->Map->GetLandList(family);
}

}  // namespace

ResourceData::ResourceData() {
  CheckNewFields();
}

double ResourceData::GetTotalMoney(KingdomFamily family) {
  double total = 0;
  for (const auto& land : LandsOf(family)) total += land->GetMoney();
  return total;
}

double ResourceData::GetTotalPopulation(KingdomFamily family) {
  double total = 0;
  for (const auto& land : LandsOf(family)) total += land->GetPopulation();
  return total;
}

std::int32_t ResourceData::GetTotalHappiness(KingdomFamily family) {
  const auto lands = LandsOf(family);
  if (lands.empty()) return 0;
  double sum = 0;
  for (const auto& land : lands) sum += land->Happiness;
  return static_cast<std::int32_t>(sum / static_cast<double>(lands.size()));
}

namespace {

// A land's share of an amount, cut to a 32-bit whole number.
double Share(double value, double sum, double amount) {
  const double share = value / sum * amount;
  if (share >= 2147483647.0) return 2147483647.0;
  return static_cast<double>(static_cast<std::int64_t>(share));
}

}  // namespace

void ResourceData::DeductMoneyAmountProportionally(KingdomFamily family, double amount) {
  const auto lands = LandsOf(family);
  double sum = 0;
  for (const auto& land : lands) sum += land->GetMoney();
  for (const auto& land : lands) {
    if (amount > sum)
      land->MoneyDouble = 0;
    else if (sum > 0)
      land->AddToMoney(-Share(land->GetMoney(), sum, amount));
  }
  LandData::OnMoneyChanged->Raise();
}

void ResourceData::DeductPopulationAmountProportionally(KingdomFamily family, double amount) {
  const auto lands = LandsOf(family);
  double sum = 0;
  for (const auto& land : lands) sum += land->GetPopulation();
  for (const auto& land : lands) {
    if (amount > sum)
      land->SetPopulation(0);
    else if (sum > 0)
      land->AddToPopulation(-Share(land->GetPopulation(), sum, amount));
  }
  LandData::OnPopulationChanged->Raise();
}

const eng::ClassInfo& ResourceData::RecordClass() const {
  return eng::ClassMap<ResourceData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<ResourceData>::Describe(eng::ClassMap<ResourceData>& m) {
  using T = ResourceData;
  m.Type("ResourceData").Base<BaseData>();
  m.Field("HasLoan", &T::HasLoan);
  m.Field("LoanEndData", &T::LoanEndData);  // the due date of the running loan
  m.Field("LoanAmount", &T::LoanAmount);
  m.Field("IsAdditionMoneyActive", &T::IsAdditionMoneyActive);
  m.Field("IsAdditionPopulationActive", &T::IsAdditionPopulationActive);
  m.Field("IsAdditionHappinessActive", &T::IsAdditionHappinessActive);
  m.Field("AdditionMoney", &T::AdditionMoney);  // gains counted while each addition flag is set
  m.Field("AdditionPopulation", &T::AdditionPopulation);
  m.Field("AdditionHappiness", &T::AdditionHappiness);
  m.Field("HasPopulationIncreaseEvent", &T::HasPopulationIncreaseEvent);
  m.Field("IncomePerSecPercentageIncrease", &T::IncomePerSecPercentageIncrease);
  m.Field("PopulationPerSecPercentageIncrease", &T::PopulationPerSecPercentageIncrease);
  m.Field("AttackChancePercentageIncrease", &T::AttackChancePercentageIncrease);
}
