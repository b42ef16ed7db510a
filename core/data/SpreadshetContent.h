#pragma once
// The content of one content container: the eighteen page lists, in
// declaration order. Rows are shared by reference with every reader.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ContainerBuildingData.h"
#include "core/data/ContainerDiceBoardBoost.h"
#include "core/data/ContainerDiceRollData.h"
#include "core/data/ContainerExpandData.h"
#include "core/data/ContainerFloatData.h"
#include "core/data/ContainerIAPData.h"
#include "core/data/ContainerIntData.h"
#include "core/data/ContainerLandData.h"
#include "core/data/ContainerStringData.h"
#include "core/data/ContainerUpgradeData.h"
#include "core/data/MapLandData.h"
#include "core/save/ContainerMissionData.h"

template <class T>
using Page = std::vector<std::shared_ptr<T>>;

class SpreadshetContent {
 public:
  Page<ContainerMissionData> MissionData;
  Page<ContainerMissionData> InitialMissionData;
  Page<ContainerMissionData> EventMissionData;
  Page<ContainerUpgradeData> EarningUp;
  Page<ContainerUpgradeData> SpeedUp;
  Page<ContainerUpgradeData> Capacity;
  Page<ContainerUpgradeData> HireWorker;
  Page<ContainerBuildingData> Buildings;
  Page<ContainerExpandData> Expand;
  Page<ContainerIntData> IntValue;
  Page<ContainerFloatData> FloatValue;
  Page<ContainerStringData> StringValue;
  Page<ContainerLandData> LandData;
  Page<MapLandData> mapLandData;
  Page<ContainerStringData> lootEconomy;
  Page<ContainerDiceRollData> diceBoard;
  Page<ContainerDiceBoardBoost> DiceBoardBoost;
  Page<ContainerIAPData> IAP;

  // Clears the run-time "start handled" mark of every mission row.
  void ResetChecked();

  // One page field: its spreadsheet page name, its field name, and how the
  // page's text becomes its rows (Fill replaces the list; Parse reads into a
  // detached content so that a failed import can leave the live lists alone).
  struct PageField {
    std::string pageName;
    std::string fieldName;
    std::function<void(SpreadshetContent& target, std::string_view csvText)> fill;
    // The same, with the name its reports give the page (the file it was read from).
    std::function<void(SpreadshetContent& target, std::string_view csvText, std::string_view source)>
        fillFrom;
    std::function<void(SpreadshetContent& target, const SpreadshetContent& source)> take;
  };
  // The eighteen page fields in declaration order.
  static const std::vector<PageField>& PageFields();
  // The same, sorted by field name (the order pages are imported in).
  static std::vector<const PageField*> PageFieldsByName();
  static const PageField* FindPage(std::string_view pageName);
};
