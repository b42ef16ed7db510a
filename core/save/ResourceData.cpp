#include "core/save/ResourceData.h"

#include <vector>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/SaveClassMaps.h"
#include "core/state/GlobalVariables.h"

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

const eng::ClassInfo& ResourceData::RecordClass() const {
  return eng::ClassMap<ResourceData>::Info();
}
