/*
 * Fills the totals box from the selected land's record when it is enabled. The figures are a
 * snapshot: later changes to the record appear only at the next enable.
 */
#include "map/castle/iLandDataUI.h"

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void Set(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void iLandDataUI::OnEnable() {
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  const Land* land = panel ? panel->GetSelectedLand() : nullptr;
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  // Without a record, neither the visibility nor the texts are touched.
  if (!record) return;
  const LandType type = record->LandType;
  // The boxes build up by type: a village shows income, a castle adds population, and a city adds
  // attack and defence. The labels below are filled in any case, even inside a hidden box.
  Show(totalIncomeObject, type == LandType::Village || type == LandType::Castle || type == LandType::City);
  Show(totalPopulationObject, type == LandType::Castle || type == LandType::City);
  Show(attackValueObject, type == LandType::City);
  Show(defenceValueObject, type == LandType::City);
  Set(totalIncome, Utility::FormatCash(record->GetMoney()));
  Set(totalPopulation, Utility::FormatCash(record->GetPopulation()));
  Set(attackValue, fmt::format("{:.1f}%", record->Attack));
  Set(defenceValue, fmt::format("{:.1f}%", record->Defence));
}
