#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "engine/log/Log.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

using Rows = std::vector<std::shared_ptr<ContainerLandData>>;

std::shared_ptr<ContainerLandData> Row(int id, std::string family = "FREE_LAND", std::string type = "Village",
                                       int level = 1) {
  auto r = std::make_shared<ContainerLandData>();
  r->Id = id;
  r->Family = std::move(family);
  r->Money = 100.0 * id;
  r->Population = 50.0 * id;
  r->Happiness = 60;
  r->LandLevel = level;
  r->BaseIncome = id;
  r->LandType = std::move(type);
  return r;
}

save::Ptr<LandData> Land(int id, KingdomFamily family, double money, double population, int happiness) {
  return std::make_shared<LandData>(id, family, money, population, happiness, LandLevel::Level1, 0, 0, 0, 0,
                                    0, 0, 0, 0, LandType::Village);
}

std::vector<int> Ids(const MapData& map) {
  std::vector<int> ids;
  for (const auto& l : *map.LandList) ids.push_back(l->LandID);
  return ids;
}

class LandRecordsTest : public SaveRecordsTest {};

TEST_F(LandRecordsTest, ANewMapTakesItsLandsFromTheContentRows) {
  MapData map;
  map.HandleLandData({Row(1, "DERADUR", "Castle"), Row(2), Row(3, "IRONVALE", "City", 2)});
  ASSERT_EQ(Ids(map), (std::vector<int>{1, 2, 3}));
  const LandData& third = *(*map.LandList)[2];
  EXPECT_EQ(third.Family, KingdomFamily::IRONVALE);
  EXPECT_EQ(third.LandType, LandType::City);
  EXPECT_EQ(third.Level, LandLevel::Level2);
  EXPECT_EQ(third.MoneyDouble, 300);
  EXPECT_EQ(third.PopulationDouble, 150);
  EXPECT_EQ(third.BaseIncomePerSec, 3);
  map.SetOwnedLandList();
  ASSERT_EQ(map.OwnedLandList->size(), 1u);
  EXPECT_EQ((*map.OwnedLandList)[0], (*map.LandList)[0]);
  EXPECT_EQ(map.GetLandList(KingdomFamily::FREE_LAND).size(), 1u);

  // A map that has lands keeps them, however many rows the content lists.
  map.HandleLandData({Row(1), Row(2), Row(3), Row(4)});
  EXPECT_EQ(Ids(map), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ((*map.LandList)[0]->Family, KingdomFamily::DERADUR);
}

TEST_F(LandRecordsTest, AnOlderSavesLandArrayLosesItsLastLandToTheContent) {
  MapData map;
  map.LandArray = std::make_shared<eng::NetArray<save::Ptr<LandData>>>();
  for (int id = 1; id <= 3; ++id) map.LandArray->push_back(Land(id, KingdomFamily::DERADUR, 7, 7, 7));
  map.HandleLandData({Row(1), Row(2), Row(3), Row(4)});
  EXPECT_EQ(Ids(map), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ((*map.LandList)[1]->MoneyDouble, 7);       // from the array
  EXPECT_EQ((*map.LandList)[2]->MoneyDouble, 300);     // land 3 comes from the content again
  EXPECT_EQ((*map.LandList)[0], (*map.LandArray)[0]);  // the same records
}

TEST_F(LandRecordsTest, ARowOfAnUnknownKingdomTypeOrStageIsReportedAndLeftOut) {
  eng::LogCapture logs;
  MapData map;
  map.HandleLandData({Row(1, "DERADUR"), Row(2, "ATLANTIS"), Row(3, "FREE_LAND", "Tower"),
                      Row(4, "FREE_LAND", "Village", 9), Row(5, "free_land"), Row(6)});
  EXPECT_EQ(Ids(map), (std::vector<int>{1, 6}));
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 4);
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "ATLANTIS"));
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "Tower"));
}

TEST_F(LandRecordsTest, KingdomTotalsAddUpTheKingdomsLands) {
  auto game = NewGame();
  GlobalVariables::GameData = game;
  game->Map->LandList = save::NewList<save::Ptr<LandData>>();
  for (const auto& land :
       {Land(1, KingdomFamily::DERADUR, 300, 50, 100), Land(2, KingdomFamily::IRONVALE, 999, 9, 1),
        Land(3, KingdomFamily::DERADUR, -40, 30, 50), Land(4, KingdomFamily::DERADUR, 100, 20, 50)})
    game->Map->LandList->push_back(land);
  EXPECT_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 360);
  EXPECT_EQ(ResourceData::GetTotalPopulation(KingdomFamily::DERADUR), 100);
  EXPECT_EQ(ResourceData::GetTotalHappiness(KingdomFamily::DERADUR), 66);
  EXPECT_EQ(ResourceData::GetTotalMoney(KingdomFamily::EMBERFALL), 0);
  EXPECT_EQ(ResourceData::GetTotalHappiness(KingdomFamily::EMBERFALL), 0);  // no land: no average
}

TEST_F(LandRecordsTest, AnOlderRecordsWholeNumbersAreCarriedOverOnTheFirstRead) {
  auto land = Land(1, KingdomFamily::DERADUR, 0, 0, 50);
  land->Money = 1200;
  land->Population = 80;
  EXPECT_EQ(land->GetMoney(), 1200);
  EXPECT_EQ(land->MoneyDouble, 1200);
  EXPECT_EQ(land->GetPopulation(), 80);
  land->MoneyDouble = 5;
  EXPECT_EQ(land->GetMoney(), 5);
}

}  // namespace
