/*
 * Ties seven castle widgets to the land's saved record, each to one level field and one economy
 * curve. GetLevel and SetLevel reach the record directly, while the upgrade effects and the curve
 * texts work from the cached buildingLevel, so that must be current before OnLevelUpgraded runs.
 * OnLevelUpgraded writes the land's values if the widget has any, runs the mission check and
 * raises the upgrade event last. Two widgets share the income boost field and two the population
 * boost field, so an upgrade in one moves the level the other reads. Without a record, writes are
 * skipped.
 */
#include "map/castle/BuildingPanels.h"

#include <fmt/format.h>

#include <cmath>

#include "core/save/LandData.h"
#include "map/economy/LandEconomySO.h"

namespace MainCastle {

namespace {

// Cuts toward zero, so 7.9 gives 7; the value must fit an int, as the conversion is undefined
// outside that range.
int Trunc(double value) {
  return static_cast<int>(std::trunc(value));
}

std::string FloatStep(double from, double to) {
  // "0.#": at most one decimal, none when whole.
  const auto one = [](double v) {
    std::string s = fmt::format("{:.1f}", v);
    // Stripped after rounding, so 12.04 becomes 12.0 and then 12, while 12.5 keeps its decimal.
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.resize(s.size() - 2);
    return s;
  };
  return one(from) + " > <color=orange>" + one(to) + "</color>";
}

std::string IntStep(long long from, long long to) {
  return fmt::format("{} > <color=orange>{}</color>", from, to);
}

}  // namespace

// --- Barracks ---

int BarracksPanel::GetLevel() const {
  LandData* record = SelectedRecord();
  // Reading can also write: ClampedLevel stores 0 over a negative saved level, so the record is
  // taken as non-const.
  return record ? ClampedLevel(record->AttackLevel) : 0;
}

LandMLData BarracksPanel::GetEconomyData() const {
  const LandEconomySO* curves = SelectedEconomy();
  return curves ? curves->attackEconomy : LandMLData{};
}

void BarracksPanel::SetLevel(int level) {
  if (LandData* record = SelectedRecord()) record->AttackLevel = level;
}

void BarracksPanel::OnLevelUpgraded() {
  if (LandData* record = SelectedRecord()) {
    // Attack is replaced, not added to, so running this twice at one level leaves the same value.
    // Attack_Next holds the curve one level further on.
    record->Attack = static_cast<float>(V(buildingLevel));
    record->Attack_Next = static_cast<float>(V(buildingLevel + 1));
  }
  CheckMissions();
  SendAnalytics(LandUpgradeType::Attack, "barracks", "attack_upgrade");
  UpdateButtonValues(LandUpgradeType::Attack);
  // Raised after the record is written, because listeners such as InfoControllerUI reread the
  // land's values in their handler.
  OnBuildingUpgrade->Raise(*this);
}

std::string BarracksPanel::GetDetailInfoText() const {
  const LandData* record = SelectedRecord();
  return record ? FloatStep(record->Attack, V(buildingLevel + 1)) : std::string();
}

void BarracksPanel::OnEnable() {
  BuildingBase::OnEnable();
  UpdateButtonValues(LandUpgradeType::Attack);
}

// --- Fortress ---

int FortressPanel::GetLevel() const {
  LandData* record = SelectedRecord();
  return record ? ClampedLevel(record->DefenceLevel) : 0;
}

LandMLData FortressPanel::GetEconomyData() const {
  const LandEconomySO* curves = SelectedEconomy();
  return curves ? curves->defenceEconomy : LandMLData{};
}

void FortressPanel::SetLevel(int level) {
  if (LandData* record = SelectedRecord()) record->DefenceLevel = level;
}

void FortressPanel::OnLevelUpgraded() {
  if (LandData* record = SelectedRecord()) {
    record->Defence = static_cast<float>(V(buildingLevel));
    record->Defence_Next = static_cast<float>(V(buildingLevel + 1));
  }
  CheckMissions();
  SendAnalytics(LandUpgradeType::Defence, "fortress", "defense_upgrade");
  UpdateButtonValues(LandUpgradeType::Defence);
  OnBuildingUpgrade->Raise(*this);
}

std::string FortressPanel::GetDetailInfoText() const {
  const LandData* record = SelectedRecord();
  return record ? FloatStep(record->Defence, V(buildingLevel + 1)) : std::string();
}

void FortressPanel::OnEnable() {
  BuildingBase::OnEnable();
  UpdateButtonValues(LandUpgradeType::Defence);
}

// --- Mine ---

int MinePanel::GetLevel() const {
  LandData* record = SelectedRecord();
  return record ? ClampedLevel(record->IncomeBoostLevel) : 0;
}

LandMLData MinePanel::GetEconomyData() const {
  const LandEconomySO* curves = SelectedEconomy();
  return curves ? curves->incomeEconomy : LandMLData{};
}

void MinePanel::SetLevel(int level) {
  if (LandData* record = SelectedRecord()) record->IncomeBoostLevel = level;
}

void MinePanel::OnLevelUpgraded() {
  if (LandData* record = SelectedRecord()) {
    // Each end is truncated before subtracting, so the steps add up to whole curve values without
    // drift: from 10.6 to 12.4 adds 12 - 10 = 2, where truncating the difference of 1.8 would add
    // 1. The step goes into a running boost, so this must run once per upgrade.
    record->AddToIncomeBoost(Trunc(V(buildingLevel + 1)) - Trunc(V(buildingLevel)));
    // One level past the step just added: at buildingLevel 3 the boost gains the step from V(3) to
    // V(4), and this stores V(5), truncated.
    record->IncomePerSecIncrease_Next = Trunc(V(buildingLevel + 2));
  }
  CheckMissions();
  // Reported as farm, in line with the MapUpgradeType this widget returns, not with its class
  // name.
  SendAnalytics(LandUpgradeType::Earning, "farm", "income_upgrade");
  UpdateButtonValues(LandUpgradeType::Earning);
  OnBuildingUpgrade->Raise(*this);
}

std::string MinePanel::GetDetailInfoText() const {
  const LandData* record = SelectedRecord();
  if (!record) return {};
  const long long base = record->GetBaseIncomePerSec();
  return IntStep(base, base + Trunc(V(buildingLevel + 1)));
}

void MinePanel::OnEnable() {
  BuildingBase::OnEnable();
  UpdateButtonValues(LandUpgradeType::Earning);
}

// --- Farm ---

int FarmPanel::GetLevel() const {
  LandData* record = SelectedRecord();
  return record ? ClampedLevel(record->PopulationBoostLevel) : 0;
}

LandMLData FarmPanel::GetEconomyData() const {
  const LandEconomySO* curves = SelectedEconomy();
  return curves ? curves->populationEconomy : LandMLData{};
}

void FarmPanel::SetLevel(int level) {
  if (LandData* record = SelectedRecord()) record->PopulationBoostLevel = level;
}

void FarmPanel::OnLevelUpgraded() {
  if (LandData* record = SelectedRecord()) {
    // The same truncate-then-subtract step as the Mine's, on the population curve.
    record->AddToPopulationBoost(Trunc(V(buildingLevel + 1)) - Trunc(V(buildingLevel)));
    record->PopulationPerSecIncrease_Next = Trunc(V(buildingLevel + 2));
  }
  CheckMissions();
  SendAnalytics(LandUpgradeType::Population, "village", "population_upgrade");
  UpdateButtonValues(LandUpgradeType::Population);
  OnBuildingUpgrade->Raise(*this);
}

std::string FarmPanel::GetDetailInfoText() const {
  const LandData* record = SelectedRecord();
  if (!record) return {};
  const long long base = record->GetBasePopulationPerSec();
  return IntStep(base, base + Trunc(V(buildingLevel + 1)));
}

void FarmPanel::SetUIText() {
  BuildingBase::SetUIText();
  if (eng::Image* icon = panelIcon.Get()) {
    // A negative x scale mirrors the icon. Other land types get 1 set explicitly, or a widget that
    // showed a city would stay mirrored.
    const eng::Vec3 scale = SelectedLandType() == LandType::City ? eng::Vec3{-1, 1, 1} : eng::Vec3{1, 1, 1};
    icon->Owner().GetTransform().SetLocalScale(scale);
    // Kept in step with the transform, so that restoring the original scale does not undo the
    // mirroring.
    originalIconScale = scale;
  }
}

void FarmPanel::OnEnable() {
  BuildingBase::OnEnable();
  UpdateButtonValues(LandUpgradeType::Population);
}

// --- Town Hall ---

int TownHallPanel::GetLevel() const {
  const LandData* record = SelectedRecord();
  return record ? record->TownHallLevel : 0;
}

LandMLData TownHallPanel::GetEconomyData() const {
  const LandEconomySO* curves = SelectedEconomy();
  return curves ? curves->landLevelEconomy : LandMLData{};
}

void TownHallPanel::SetLevel(int level) {
  if (LandData* record = SelectedRecord()) record->TownHallLevel = level;
}

void TownHallPanel::OnLevelUpgraded() {
  // No land value follows from this level, so only the missions, buttons and listeners are told.
  CheckMissions();
  UpdateButtonValues(LandUpgradeType::Earning);
  OnBuildingUpgrade->Raise(*this);
}

std::string TownHallPanel::GetDetailInfoText() const {
  return IntStep(buildingLevel, buildingLevel + 1);
}

void TownHallPanel::OnEnable() {
  BuildingBase::OnEnable();
  UpdateButtonValues(LandUpgradeType::Earning);
}

// --- EarningUp ---

int EarningUpPanel::GetLevel() const {
  const LandData* record = SelectedRecord();
  // A missing record and saved levels 0 and 1 all read as 1, and the saved field is left as it is.
  // The field is the one the Mine upgrades.
  return record && record->IncomeBoostLevel >= 2 ? record->IncomeBoostLevel : 1;
}

LandMLData EarningUpPanel::GetEconomyData() const {
  const LandEconomySO* curves = SelectedEconomy();
  return curves ? curves->incomeEconomy : LandMLData{};
}

void EarningUpPanel::SetLevel(int level) {
  if (LandData* record = SelectedRecord()) record->IncomeBoostLevel = level;
}

void EarningUpPanel::OnLevelUpgraded() {
  if (LandData* record = SelectedRecord())
    record->AddToIncomeBoost(Trunc(V(buildingLevel + 1)) - Trunc(V(buildingLevel)));
  CheckMissions();
  OnBuildingUpgrade->Raise(*this);
}

std::string EarningUpPanel::GetDetailInfoText() const {
  const LandData* record = SelectedRecord();
  if (!record) return {};
  const long long base = record->GetBaseIncomePerSec();
  return IntStep(base, base + Trunc(V(buildingLevel + 1)));
}

// --- PopulationUp ---

int PopulationUpPanel::GetLevel() const {
  const LandData* record = SelectedRecord();
  // The same floor on the field the Farm upgrades: a saved 0 reads as 1, a saved 2 as 2.
  return record && record->PopulationBoostLevel >= 2 ? record->PopulationBoostLevel : 1;
}

LandMLData PopulationUpPanel::GetEconomyData() const {
  const LandEconomySO* curves = SelectedEconomy();
  return curves ? curves->populationEconomy : LandMLData{};
}

void PopulationUpPanel::SetLevel(int level) {
  if (LandData* record = SelectedRecord()) record->PopulationBoostLevel = level;
}

void PopulationUpPanel::OnLevelUpgraded() {
  if (LandData* record = SelectedRecord())
    record->AddToPopulationBoost(Trunc(V(buildingLevel + 1)) - Trunc(V(buildingLevel)));
  CheckMissions();
  OnBuildingUpgrade->Raise(*this);
}

std::string PopulationUpPanel::GetDetailInfoText() const {
  const LandData* record = SelectedRecord();
  if (!record) return {};
  const long long base = record->GetBasePopulationPerSec();
  return IntStep(base, base + Trunc(V(buildingLevel + 1)));
}

}  // namespace MainCastle
