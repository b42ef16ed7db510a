/*
 * Shows the selected land's kingdom name, money, happiness, population, title, icon and a progress
 * bar of its upgrade levels. Init stores the land and draws everything, SetUI redraws it for the
 * same land, and the upgrade event refreshes only the bar, money and population. The event is
 * shared by the whole process, so the subscription follows enable and disable. A missing land or
 * record leaves the land's labels as they were.
 */
#include "map/castle/InfoControllerUI.h"

#include <fmt/format.h>

#include <string>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "map/castle/BuildingBase.h"
#include "map/economy/LandEconomy.h"
#include "map/economy/LandEconomySO.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

void Set(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void InfoControllerUI::OnEnable() {
  // Repeated enables must not add the handler twice, or each upgrade would be handled twice.
  if (subscribed_) return;
  subscribed_ = true;
  MainCastle::BuildingBase::OnBuildingUpgrade->Add<&InfoControllerUI::OnBuildingUpgraded>(this);
}

void InfoControllerUI::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  MainCastle::BuildingBase::OnBuildingUpgrade->Remove<&InfoControllerUI::OnBuildingUpgraded>(this);
}

void InfoControllerUI::Init(Land& land) {
  // Must precede SetDynamicUI, which looks the land type up in this map.
  InitializeConfigMap();
  selectedLand = &land;
  SetStaticUI();
  SetDynamicUI();
}

void InfoControllerUI::SetUI() {
  SetStaticUI();
  SetDynamicUI();
}

void InfoControllerUI::InitializeConfigMap() {
  if (!_configMap.empty()) return;
  // The first entry for a land type wins, as try_emplace ignores later duplicates.
  for (const LandTypeUIConfig& config : landTypeConfigs) _configMap.try_emplace(config.landType, config);
}

void InfoControllerUI::SetStaticUI() {
  // The player's own name for his kingdom, else the kingdom's display name.
  const auto& game = GlobalVariables::GameData.Get();
  // A missing name and an empty one both end in the fallback below.
  std::string kingdom = game && game->Family ? game->Family->KingdomName.value_or("") : "";
  if (kingdom.empty()) kingdom = KingdomFamilyExtensions::GetDisplayName(KingdomFamily::DERADUR);
  Set(kingdomText, kingdom);
  Set(kingdomTextShadow, kingdom);
  const Land* land = selectedLand.Get();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  if (!record) return;
  // This label shows the land's money, whatever its name suggests.
  Set(incomeText, Utility::FormatCash(record->GetMoney()));
  Set(happinessText, Utility::FormatCash(record->Happiness));
  Set(populationText, Utility::FormatCash(record->GetPopulation()));
}

void InfoControllerUI::SetDynamicUI() {
  const Land* land = selectedLand.Get();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  if (!record) return;
  const auto it = _configMap.find(record->LandType);
  // An unconfigured type keeps the previous icon and title, but the bar below is still updated.
  if (it == _configMap.end()) {
    eng::Log::Error(fmt::format("No UI configuration found for LandType: {}", LandTypeName(record->LandType)),
                    this);
  } else {
    if (eng::Image* icon = landIcon.Get()) icon->SetSprite(it->second.Icon);
    if (it->second.TitleText) Set(landTitleText, it->second.TitleText->Text);
  }
  SetProgressionBar();
}

std::pair<int, int> InfoControllerUI::GetProgressionValues() const {
  Land* land = selectedLand.Get();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  LandEconomy* economyOf = land ? land->GetComponent<LandEconomy>() : nullptr;
  const LandEconomySO* economy = economyOf ? economyOf->economyData().get() : nullptr;
  if (!economy || !record) {
    eng::Log::Error("Economy data is null for the selected land.", this);
    return {0, 0};
  }
  const int income = record->IncomeBoostLevel, population = record->PopulationBoostLevel;
  const int incomeMax = economy->incomeEconomy.maxLevel, populationMax = economy->populationEconomy.maxLevel;
  // Levels and maxima are summed over the same upgrades, so the bar is full when each is at its
  // maximum. For a city with levels 2, 3, 4 and 1 and maxima 10, 10, 20 and 10, the result is 10
  // of 50.
  switch (record->LandType) {
    case LandType::Village:
      return {income, incomeMax};
    case LandType::Castle:
      return {income + population, incomeMax + populationMax};
    case LandType::Post:
    case LandType::City:
      return {record->AttackLevel + record->DefenceLevel + income + population,
              economy->attackEconomy.maxLevel + economy->defenceEconomy.maxLevel + incomeMax + populationMax};
  }
  eng::Log::Error(
      std::string("Unknown land type for progression calculation: ") + LandTypeName(record->LandType), this);
  return {0, 0};
}

void InfoControllerUI::SetProgressionBar() {
  const auto [levels, maximum] = GetProgressionValues();
  // The check keeps a zero maximum from dividing; 10 of 50 gives 0.2 on the bar and 20% in the
  // text.
  const double p = maximum > 0 ? static_cast<double>(levels) / static_cast<double>(maximum) : 0;
  if (eng::Slider* bar = progressionBar.Get()) bar->SetValue(static_cast<float>(p));
  Set(progressionBarPercentageText, fmt::format("{:.0f}%", p * 100));
}

void InfoControllerUI::OnBuildingUpgraded(MainCastle::BuildingBase& building) {
  (void)building;
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  Land* land = selectedLand.Get();
  // The event comes from whichever building widget was upgraded, so it counts only while the panel
  // still has this land selected.
  if (!land || !panel || panel->GetSelectedLand() != land) return;
  SetProgressionBar();
  const save::Ptr<LandData> record = land->GetLandData();
  if (!record) return;
  Set(incomeText, Utility::FormatCash(record->GetMoney()));
  Set(populationText, Utility::FormatCash(record->GetPopulation()));
}
