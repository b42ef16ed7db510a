// The shipped content of the build panels and the layer rows: every
// building has its stone and gem prices, the same in every A/B group, and
// every layered panel offers one layer button, icon and rewarded hire per
// layer of its building.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "engine/serial/Json.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/scene/BuildBuildingPanels.h"
#include "village/scene/VillageTemplate.h"

namespace {

TEST(BuildPanelsContent, EveryBuildingHasAStoneAndAGemPriceTheSameInEveryGroup) {
  eng::testing::TestWorld w;
  std::map<std::string, std::pair<int, int>> first;
  for (int group = 0; group < 3; ++group) {
    SCOPED_TRACE(group);
    const auto tables = SpreadsheetContainer::LoadShipped(w.Engine().Paths().contentDir / "tables", group);
    ASSERT_NE(tables, nullptr);
    ASSERT_EQ(tables->Content().Buildings.size(), 22u);
    for (const auto& row : tables->Content().Buildings) {
      // Cut stone comes only from the stone yard and the stone cutting, so
      // those two are built without it; every other building costs stone.
      if (row->Id == "Stoneyard" || row->Id == "StoneCutting")
        EXPECT_EQ(row->stoneUnlock, 0) << row->Id;
      else
        EXPECT_GT(row->stoneUnlock, 0) << row->Id;
      EXPECT_GT(row->fastUnlock, 0) << row->Id;
      const auto prices = std::make_pair(row->stoneUnlock, row->fastUnlock);
      if (group == 0)
        first[row->Id] = prices;
      else
        EXPECT_EQ(prices, first.at(row->Id)) << row->Id;
    }
  }
  EXPECT_EQ(first.at("House_2"), std::make_pair(40, 7)) << "the new inventory's cut stone builds House_2";
}

TEST(BuildPanelsContent, EveryLayeredPanelHasOneLayerEntryPerLayerOfItsBuilding) {
  eng::testing::TestWorld w;
  const VillageTemplate village = VillageTemplate::Load(VillageTemplate::ShippedFile());
  const auto doc = eng::Json::ReadFile(BuildingPanelsFile());
  ASSERT_TRUE(doc && doc->contains("panels"));
  int layered = 0;
  for (const auto& panel : (*doc)["panels"]) {
    if (!panel.value("layered", false)) continue;
    ++layered;
    const std::string type = panel["type"];
    SCOPED_TRACE(type);
    for (const BuildingTemplate& b : village.buildings) {
      if (BuildingTypeName(b.type) != type) continue;
      ASSERT_TRUE(panel.contains("layers"));
      ASSERT_EQ(panel["layers"].size(), b.layers.size());
      for (const auto& layer : panel["layers"]) {
        EXPECT_FALSE(layer.value("icon", "").empty());
        EXPECT_FALSE(layer.value("rewarded", "").empty());
      }
    }
  }
  EXPECT_EQ(layered, 3) << "the carriage depot, the town hall and the blacksmith";
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

}  // namespace
