/*
 * Writes the same title and the same value text to both label pairs of a building widget, the
 * value being read from the land's record by upgrade type. Nothing is cached, so UpdateUI has to
 * be called again after the record changes.
 */
#include "map/castle/UpButtonDetail.h"

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "map/castle/BuildingBase.h"
#include "map/lands/Land.h"

namespace {

std::string Caption(const eng::AssetRef<TextSO>& text) {
  return text ? text->Text : std::string();
}

void Set(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void UpButtonDetail::Init(const MainCastle::BuildingBase& building) {
  const std::string title = building.GetUpgradeTitle();
  Set(title_info, title);
  Set(title_rv, title);
}

void UpButtonDetail::UpdateUI(const Land* land, LandUpgradeType type) {
  const std::string value = GetCurrentUpgradeValue(land, type);
  Set(upgrade_Value_info, value);
  Set(upgrade_Value_Rv, value);
}

std::string UpButtonDetail::GetCurrentUpgradeValue(const Land* land, LandUpgradeType type) const {
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  // A missing land or record gives an empty text, which UpdateUI still writes, clearing both value
  // labels.
  if (!record) return {};
  switch (type) {
    case LandUpgradeType::Earning:
      return Caption(earningTextSO) + ": " + Utility::FormatCash(record->IncomePerSecIncrease) + "/s";
    case LandUpgradeType::Population:
      return Caption(populationTextSO) + ": " + Utility::FormatCash(record->PopulationPerSecIncrease) + "/s";
    case LandUpgradeType::Attack:
      // The value is already in percent and is only rounded: 12.34 becomes "12.3%" after the
      // caption.
      return Caption(attackTextSO) + ": " + fmt::format("{:.1f}", record->Attack) + "%";
    case LandUpgradeType::Defence:
      return Caption(defenseTextSO) + ": " + fmt::format("{:.1f}", record->Defence) + "%";
    default:
      return {};
  }
}
