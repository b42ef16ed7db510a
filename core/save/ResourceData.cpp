#include "core/save/ResourceData.h"

#include <algorithm>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/CompatMath.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

namespace {

std::vector<save::Ptr<LandData>> LandsOf(KingdomFamily family) {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map) return {};
  return game->Map->GetLandList(family);
}

// Calls visit(LandData&) on each land of the kingdom in the current save.
template <class Visit>
void ForEachLandOf(KingdomFamily family, Visit&& visit) {
  const auto& game = GlobalVariables::GameData.Get();
  if (game && game->Map) game->Map->ForEachLand(family, visit);
}

}  // namespace

ResourceData::ResourceData() {
  CheckNewFields();
}

double ResourceData::GetTotalMoney(KingdomFamily family) {
  double total = 0;
  ForEachLandOf(family, [&total](LandData& land) { total += land.GetMoney(); });
  return total;
}

double ResourceData::GetTotalPopulation(KingdomFamily family) {
  double total = 0;
  ForEachLandOf(family, [&total](LandData& land) { total += land.GetPopulation(); });
  return total;
}

std::int32_t ResourceData::GetTotalHappiness(KingdomFamily family) {
  double sum = 0;
  std::size_t count = 0;
  ForEachLandOf(family, [&](const LandData& land) {
    sum += land.Happiness;
    ++count;
  });
  if (count == 0) return 0;
  return static_cast<std::int32_t>(sum / static_cast<double>(count));
}

namespace {

// A land's share of an amount: (value / sum) x amount, cut toward zero to a
// 32-bit whole number that saturates at both ends; not-a-number gives 0.
double Share(double value, double sum, double amount) {
  return static_cast<double>(eng::CompatMath::ToInt(value / sum * amount));
}

// What a deduction of the amount does to lands whose values sum to `sum`.
enum class Deduction { Nothing, Empty, Shares };

Deduction DeductionFor(double sum, double amount) {
  // In debt, spending nothing changes nothing (emptying would raise the lands).
  if (sum < 0 && !(amount > 0)) return Deduction::Nothing;
  if (amount > sum) return Deduction::Empty;
  // Not above a sum of 0 or less: there is nothing to share out.
  return sum > 0 ? Deduction::Shares : Deduction::Nothing;
}

}  // namespace

void ResourceData::DeductMoneyAmountProportionally(KingdomFamily family, double amount) {
  const auto lands = LandsOf(family);
  double sum = 0;
  for (const auto& land : lands) sum += land->GetMoney();
  const Deduction deduction = DeductionFor(sum, amount);
  for (const auto& land : lands) {
    if (deduction == Deduction::Empty)
      land->MoneyDouble = sum < 0 ? std::min(land->GetMoney(), 0.0) : 0.0;  // in debt: debts stay
    else if (deduction == Deduction::Shares)
      land->AddToMoney(-Share(land->GetMoney(), sum, amount));
  }
  LandData::OnMoneyChanged->Raise();
}

void ResourceData::DeductPopulationAmountProportionally(KingdomFamily family, double amount) {
  const auto lands = LandsOf(family);
  double sum = 0;
  for (const auto& land : lands) sum += land->GetPopulation();
  const Deduction deduction = DeductionFor(sum, amount);
  for (const auto& land : lands) {
    if (deduction == Deduction::Empty)
      land->SetPopulation(0);  // the land's minimum
    else if (deduction == Deduction::Shares)
      land->AddToPopulation(-Share(land->GetPopulation(), sum, amount));
  }
  LandData::OnPopulationChanged->Raise();
}

bool ResourceData::IsAffordable(double price) {
  return price <= GetTotalMoney(KingdomFamily::DERADUR);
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
