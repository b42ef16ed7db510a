#include "core/data/SpreadshetContent.h"

#include <algorithm>

#include "core/data/ContentSchemas.h"
#include "core/data/PageReader.h"

namespace {

template <class T>
SpreadshetContent::PageField MakePage(std::string pageName, std::string fieldName,
                                      Page<T> SpreadshetContent::*list, const RowSchema<T>& (*schema)()) {
  SpreadshetContent::PageField page;
  page.pageName = pageName;
  page.fieldName = std::move(fieldName);
  page.fillFrom = [list, schema](SpreadshetContent& target, std::string_view text, std::string_view source) {
    target.*list = PageReader::Read(text, schema(), source);
  };
  page.fill = [fillFrom = page.fillFrom, pageName](SpreadshetContent& target, std::string_view text) {
    fillFrom(target, text, pageName);
  };
  page.take = [list](SpreadshetContent& target, const SpreadshetContent& source) {
    target.*list = source.*list;
  };
  return page;
}

}  // namespace

void SpreadshetContent::ResetChecked() {
  for (auto* page : {&MissionData, &InitialMissionData, &EventMissionData}) {
    for (const auto& row : *page) {
      if (row) row->Checked = false;
    }
  }
}

const std::vector<SpreadshetContent::PageField>& SpreadshetContent::PageFields() {
  using C = SpreadshetContent;
  static const std::vector<PageField> pages = {
      MakePage("MissionData", "MissionData", &C::MissionData, &ContentSchemas::Mission),
      MakePage("InitialMissionData", "InitialMissionData", &C::InitialMissionData, &ContentSchemas::Mission),
      MakePage("EventMissionData", "EventMissionData", &C::EventMissionData, &ContentSchemas::Mission),
      MakePage("EarningUp", "EarningUp", &C::EarningUp, &ContentSchemas::Upgrade),
      MakePage("SpeedUp", "SpeedUp", &C::SpeedUp, &ContentSchemas::Upgrade),
      MakePage("Capacity", "Capacity", &C::Capacity, &ContentSchemas::Upgrade),
      MakePage("HireWorker", "HireWorker", &C::HireWorker, &ContentSchemas::Upgrade),
      MakePage("Buildings", "Buildings", &C::Buildings, &ContentSchemas::Building),
      MakePage("Expand", "Expand", &C::Expand, &ContentSchemas::Expand),
      MakePage("IntValue", "IntValue", &C::IntValue, &ContentSchemas::Int),
      MakePage("FloatValue", "FloatValue", &C::FloatValue, &ContentSchemas::Float),
      MakePage("StringValue", "StringValue", &C::StringValue, &ContentSchemas::String),
      MakePage("LandData", "LandData", &C::LandData, &ContentSchemas::Land),
      MakePage("MapUpgrade", "mapLandData", &C::mapLandData, &ContentSchemas::MapLand),
      MakePage("RaidAndSteal", "lootEconomy", &C::lootEconomy, &ContentSchemas::String),
      MakePage("DiceBoard", "diceBoard", &C::diceBoard, &ContentSchemas::DiceRoll),
      MakePage("DiceBoardBoost", "DiceBoardBoost", &C::DiceBoardBoost, &ContentSchemas::DiceBoardBoost),
      MakePage("IAP", "IAP", &C::IAP, &ContentSchemas::IAP),
  };
  return pages;
}

std::vector<const SpreadshetContent::PageField*> SpreadshetContent::PageFieldsByName() {
  std::vector<const PageField*> sorted;
  for (const auto& page : PageFields()) sorted.push_back(&page);
  std::sort(sorted.begin(), sorted.end(),
            [](const PageField* a, const PageField* b) { return a->fieldName < b->fieldName; });
  return sorted;
}

const SpreadshetContent::PageField* SpreadshetContent::FindPage(std::string_view pageName) {
  for (const auto& page : PageFields()) {
    if (page.pageName == pageName) return &page;
  }
  return nullptr;
}
