#include "core/save/ResourceData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

ResourceData::ResourceData() {
  CheckNewFields();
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
