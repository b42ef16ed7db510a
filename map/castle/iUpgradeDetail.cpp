/*
 * Fills one row of the information panel with an upgrade's level, current value and next value.
 * Init takes the selected land and writes these texts before it activates the row, while OnEnable
 * supplies the icon and title from the building widget. The row's upType decides which fields of
 * the land's record are read.
 */
#include "map/castle/iUpgradeDetail.h"

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "map/castle/BuildingBase.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

// The pointer does not own the record, so it is fetched anew for each text and not kept in the
// row.
const LandData* Record(const eng::Ref<Land>& land) {
  const Land* l = land.Get();
  return l ? l->GetLandData().get() : nullptr;
}

// The next value is not worked out here; it comes from the record's own _Next fields. Earning and
// population are cash-formatted rates per second, attack and defence percentages with one decimal,
// so 7.25 per second and 7.25 percent take different formats.
std::string Value(const LandData* record, LandUpgradeType type, bool next) {
  if (!record) return {};
  switch (type) {
    case LandUpgradeType::Earning:
      return Utility::FormatCash(next ? record->IncomePerSecIncrease_Next : record->IncomePerSecIncrease) +
             "/s";
    case LandUpgradeType::Population:
      return Utility::FormatCash(next ? record->PopulationPerSecIncrease_Next
                                      : record->PopulationPerSecIncrease) +
             "/s";
    case LandUpgradeType::Attack:
      return fmt::format("{:.1f}%", next ? record->Attack_Next : record->Attack);
    case LandUpgradeType::Defence:
      return fmt::format("{:.1f}%", next ? record->Defence_Next : record->Defence);
    default:
      return {};
  }
}

void Set(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void iUpgradeDetail::Init(bool active) {
  // The land is looked up on each activation because the selection may have changed since; a row
  // being hidden skips this and keeps its old texts.
  if (active) {
    const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
    selectedLand = panel ? panel->GetSelectedLand() : nullptr;
    UpdateUI();
  }
  Owner().SetActive(active);
}

void iUpgradeDetail::OnEnable() {
  const MainCastle::BuildingBase* building = upgradeButton.Get();
  if (!building) return;
  if (eng::Image* icon = iconImg.Get()) icon->SetSprite(building->GetSprite());
  Set(titleTxt, building->GetUpgradeTitle());
}

void iUpgradeDetail::UpdateUI() {
  Set(currentLevel, GetUpgradeLevel());
  Set(currentValue, GetCurrentUpgradeValue());
  Set(nextValue, GetNextUpgradeValue());
}

std::string iUpgradeDetail::GetUpgradeLevel() const {
  const LandData* record = Record(selectedLand);
  int level = 0;
  switch (upType) {
    case LandUpgradeType::Earning:
      level = record ? record->IncomeBoostLevel : 0;
      break;
    case LandUpgradeType::Population:
      level = record ? record->PopulationBoostLevel : 0;
      break;
    case LandUpgradeType::Attack:
      level = record ? record->AttackLevel : 0;
      break;
    case LandUpgradeType::Defence:
      level = record ? record->DefenceLevel : 0;
      break;
    // Types without a level of their own get the bare prefix and no number.
    default:
      return "LVL. ";
  }
  // Levels are stored from zero and shown from one: a stored 0 reads "LVL. 1" and a stored 4 "LVL.
  // 5". A missing record counts as 0.
  return "LVL. " + std::to_string(level + 1);
}

std::string iUpgradeDetail::GetCurrentUpgradeValue() const {
  return Value(Record(selectedLand), upType, false);
}

std::string iUpgradeDetail::GetNextUpgradeValue() const {
  return Value(Record(selectedLand), upType, true);
}
