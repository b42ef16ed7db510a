/*
 * Checks how a map builds its land list from content rows and older saves, and how a land record
 * guards its own figures, from money and happiness to owner and upgrade levels. Rows or hand-made
 * lands go in, one map or land call acts on them, and the test reads back ids, totals or raised
 * events. Land order matters in many checks, because the player's list and the merged lists follow
 * it. State outside the map counts too: the current game in GlobalVariables, the static LandData
 * events and the shared random generator, which is why some tests set a game, add handlers or seed
 * the draws first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/neighbours/ILand.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "engine/testing/TestWorld.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

using Rows = std::vector<std::shared_ptr<ContainerLandData>>;

// The figures grow with the id, so a test can tell which row a land was built from: id 3 gives
// money 300, population 150 and base income 3. Family and type stay text and the level a plain
// number, which lets a test pass values that no enum has.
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

// Money and population go to MoneyDouble and PopulationDouble. The older whole-number fields Money
// and Population are separate, and a test that needs them writes them itself.
save::Ptr<LandData> Land(int id, KingdomFamily family, double money, double population, int happiness) {
  return std::make_shared<LandData>(id, family, money, population, happiness, LandLevel::Level1, 0, 0, 0, 0,
                                    0, 0, 0, 0, LandType::Village);
}

// Keeps the order of the list, so a comparison with its result checks the order of the lands as
// well as which ones are there. LandList must exist, as it is dereferenced without a check.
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
  // Compares pointers: the player's list shares its records with LandList instead of copying them,
  // so a change made through one list shows in the other.
  EXPECT_EQ((*map.OwnedLandList)[0], (*map.LandList)[0]);
  EXPECT_EQ(map.GetLandList(KingdomFamily::FREE_LAND).size(), 1u);

  // A map that has lands keeps them, however many rows the content lists.
  map.HandleLandData({Row(1), Row(2), Row(3), Row(4)});
  EXPECT_EQ(Ids(map), (std::vector<int>{1, 2, 3}));
  // Row(1) of the second call says FREE_LAND, so DERADUR here shows that the row did not overwrite
  // the existing land.
  EXPECT_EQ((*map.LandList)[0]->Family, KingdomFamily::DERADUR);
}

TEST_F(LandRecordsTest, AnOlderSavesLandArrayLosesItsLastLandToTheContent) {
  MapData map;
  map.LandArray = std::make_shared<eng::NetArray<save::Ptr<LandData>>>();
  // Rows give money in hundreds, so a 7 marks a record that came from the array.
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
  // One fault for each bad row: an unknown kingdom, an unknown type, a stage of 9, and a kingdom
  // in lower case, since names must match exactly. Each is logged once, which makes the four
  // errors, and the rows after a bad one are still read.
  map.HandleLandData({Row(1, "DERADUR"), Row(2, "ATLANTIS"), Row(3, "FREE_LAND", "Tower"),
                      Row(4, "FREE_LAND", "Village", 9), Row(5, "free_land"), Row(6)});
  EXPECT_EQ(Ids(map), (std::vector<int>{1, 6}));
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 4);
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "ATLANTIS"));
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "Tower"));
}

TEST_F(LandRecordsTest, KingdomTotalsAddUpTheKingdomsLands) {
  auto game = NewGame();
  // The ResourceData totals take only a kingdom, so they find the lands through the current game,
  // which must be set before they are called.
  GlobalVariables::GameData = game;
  game->Map->LandList = save::NewList<save::Ptr<LandData>>();
  for (const auto& land :
       {Land(1, KingdomFamily::DERADUR, 300, 50, 100), Land(2, KingdomFamily::IRONVALE, 999, 9, 1),
        Land(3, KingdomFamily::DERADUR, -40, 30, 50), Land(4, KingdomFamily::DERADUR, 100, 20, 50)})
    game->Map->LandList->push_back(land);
  // Land 3 is in debt and counts as it stands: 300 - 40 + 100 = 360.
  EXPECT_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 360);
  EXPECT_EQ(ResourceData::GetTotalPopulation(KingdomFamily::DERADUR), 100);
  // Happiness is an average cut down to a whole number, not a sum: (100 + 50 + 50) / 3 is 66.67
  // and gives 66.
  EXPECT_EQ(ResourceData::GetTotalHappiness(KingdomFamily::DERADUR), 66);
  EXPECT_EQ(ResourceData::GetTotalMoney(KingdomFamily::EMBERFALL), 0);
  EXPECT_EQ(ResourceData::GetTotalHappiness(KingdomFamily::EMBERFALL), 0);  // no land: no average
}

TEST_F(LandRecordsTest, AnOlderRecordsWholeNumbersAreCarriedOverOnceOnTheFirstRead) {
  auto land = Land(1, KingdomFamily::DERADUR, 0, 0, 50);
  land->Money = 1200;
  land->Population = 80;
  // The getter does the carrying over: it finds MoneyDouble at 0, takes 1200 from Money and stores
  // it, so a read changes the record.
  EXPECT_EQ(land->GetMoney(), 1200);
  EXPECT_EQ(land->MoneyDouble, 1200);
  EXPECT_EQ(land->GetPopulation(), 80);
  EXPECT_EQ(land->PopulationDouble, 80);
  // Money still holds 1200 here, so a getter that preferred the older field would answer 1200
  // instead of 5.
  land->MoneyDouble = 5;
  EXPECT_EQ(land->GetMoney(), 5);

  // Money spent to exactly 0 stays 0: the old whole number is not read again.
  land->AddToMoney(-5);
  EXPECT_EQ(land->GetMoney(), 0);
  EXPECT_EQ(land->GetMoney(), 0);
  land->SetMoney(0);
  EXPECT_EQ(land->GetMoney(), 0);
  // Population never reaches 0 through the record's operations; one written
  // to 0 by hand is not refilled from the old figure either.
  land->PopulationDouble = 0;
  EXPECT_EQ(land->GetPopulation(), 0);
  // The totals of a kingdom read through the same rule.
  MapData map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  auto older = Land(2, KingdomFamily::IRONVALE, 0, 0, 50);
  older->Population = 300;
  map.LandList->push_back(older);
  // Summing the raw PopulationDouble would give 0 here. The total has to go through the land's
  // getter, which also leaves the 300 stored in the record.
  EXPECT_EQ(map.GetTotalPopulation(KingdomFamily::IRONVALE), 300);
  EXPECT_EQ(older->PopulationDouble, 300);
}

TEST_F(LandRecordsTest, ALandsValuesKeepTheirBounds) {
  auto land = Land(1, KingdomFamily::IRONVALE, 500, 40, 100);
  // Population has a floor of 10, which holds for a value set outright as well as for a sum: 0,
  // 9.5 and 10 - 1000 all end at 10.
  land->SetPopulation(0);
  EXPECT_EQ(land->PopulationDouble, 10);
  land->SetPopulation(9.5);
  EXPECT_EQ(land->PopulationDouble, 10);
  land->AddToPopulation(-1000);
  EXPECT_EQ(land->PopulationDouble, 10);

  int happinessEvents = 0;
  LandData::OnHappinessChanged->Add(std::function<void()>([&] { ++happinessEvents; }));
  land->AddToHappiness(0);
  EXPECT_EQ(land->Happiness, 100);
  EXPECT_EQ(happinessEvents, 1) << "raised even when nothing changed";
  land->AddToHappiness(-500);
  EXPECT_EQ(land->Happiness, 0);
  // Happiness stays within 0 and 100, and what is cut off is forgotten: after the -500 the land
  // stands at 0, so adding 30 gives 30.
  land->AddToHappiness(30);
  EXPECT_EQ(land->Happiness, 30);

  land->BaseIncomePerSec = 10;
  // The base rates are held within 100000 either way and the boosts within 1000000. Here 10 +
  // 200000 is cut to 100000.
  land->AddToBaseIncome(200000);
  EXPECT_EQ(land->BaseIncomePerSec, 100000);
  land->AddToBasePopulation(-300000);
  EXPECT_EQ(land->BasePopulationPerSec, -100000);
  land->AddToIncomeBoost(-5000000);
  EXPECT_EQ(land->IncomePerSecIncrease, -1000000);
  land->AddToPopulationBoost(1500000);
  EXPECT_EQ(land->PopulationPerSecIncrease, 1000000);
  // Works from the stored, already cut boost: 1000000 - 1000007 = -7. Had the full 1500000 been
  // kept, the result would be 499993.
  land->AddToPopulationBoost(-1000007);
  EXPECT_EQ(land->PopulationPerSecIncrease, -7);
  // The limits apply to base and boost apart, not to their sum, so a land's rate can be far below
  // the base limit: 100000 - 1000000 = -900000.
  EXPECT_EQ(land->GetBaseIncomePerSec(), 100000 - 1000000);
  EXPECT_EQ(land->GetBasePopulationPerSec(), -100000 - 7);

  land->AttackLevel = 2;
  land->DefenceLevel = 3;
  land->IncomeBoostLevel = 4;
  land->PopulationBoostLevel = 5;
  land->TownHallLevel = 9;  // not a castle level of the count
  // Adds the four levels 2 + 3 + 4 + 5 = 14; with the town hall's 9 it would be 23.
  EXPECT_EQ(land->GetTotalUpgradeCount(), 14);
  land->Attack = 49;
  land->Defence = 2.25f;
  // The bonus is the square root of the stored figure: 49 gives 7 and 2.25 gives 1.5.
  EXPECT_FLOAT_EQ(land->GetAttackBonus(), 7);
  EXPECT_FLOAT_EQ(land->GetDefenceBonus(), 1.5f);
}

TEST_F(LandRecordsTest, MoneyHasNoFloorAndOnlyAPlayersGainFeedsTheRunningMission) {
  auto game = NewGame();
  GlobalVariables::GameData = game;
  ResourceData& r = *game->Resource;
  int moneyEvents = 0;
  LandData::OnMoneyChanged->Add(std::function<void()>([&] { ++moneyEvents; }));
  auto mine = Land(1, KingdomFamily::DERADUR, 100, 50, 50);
  auto theirs = Land(2, KingdomFamily::IRONVALE, 100, 50, 50);

  mine->AddToMoney(40);  // the mission counter is off
  EXPECT_EQ(r.AdditionMoney, 0);
  r.IsAdditionMoneyActive = true;
  r.IsAdditionPopulationActive = true;
  mine->AddToMoney(60);
  // A loss is not taken off the mission counter, which stays at the 60 gained just before. The
  // land itself goes 100 + 40 + 60 - 500 = -300.
  mine->AddToMoney(-500);
  theirs->AddToMoney(70);
  EXPECT_EQ(r.AdditionMoney, 60);
  EXPECT_EQ(mine->GetMoney(), -300) << "money may fall below 0";
  EXPECT_EQ(theirs->GetMoney(), 170);
  // The event is raised for each of the four calls, whether the counter is on or off and whoever
  // owns the land.
  EXPECT_EQ(moneyEvents, 4);

  mine->AddToPopulation(25);
  mine->AddToPopulation(-5);
  theirs->AddToPopulation(30);
  EXPECT_EQ(r.AdditionPopulation, 25);
  EXPECT_EQ(mine->GetPopulation(), 70);
  // The global shares ownership of the game, so letting go here keeps this test's records from
  // staying on as the current game.
  GlobalVariables::GameData.Get().reset();
}

TEST_F(LandRecordsTest, APeoplesIncomeCountsEachMemberIdOnce) {
  auto land = Land(1, KingdomFamily::DERADUR, 0, 0, 50);
  land->BaseIncomePerSec = 10;
  land->IncomePerSecIncrease = 5;
  land->BasePopulationPerSec = 3;
  land->PopulationPerSecIncrease = 1;
  const auto member = [](int id, int income, int population) {
    auto n = std::make_shared<NodeData>();
    n->ID = id;
    n->Resource = std::make_shared<CharacterResourceData>(income, 0, population);
    return n;
  };
  land->AddToLandList(member(4, 7, 2));
  land->AddToLandList(member(4, 100, 100));  // a second record of id 4: the first counts
  land->AddToLandList(member(9, 8, 6));
  // No figures are set on this member, and the sums below show that it adds nothing to either
  // rate.
  auto noFigures = std::make_shared<NodeData>();
  noFigures->ID = 11;
  land->AddToLandList(noFigures);
  // Members first, then the land's own base and boost: 30 for income and 12 for population.
  // Counting the second record of id 4 would add 100 to each.
  EXPECT_EQ(land->GetLandIncomePerSec(), 7 + 8 + 10 + 5);
  EXPECT_EQ(land->GetLandPopulationPerSec(), 2 + 6 + 3 + 1);
}

TEST_F(LandRecordsTest, AnEmptyLandListTakesTheContentListAndAFullOneStays) {
  MapData map;
  map.SetInilitialLandList({Row(1, "DERADUR"), Row(2), Row(5, "DERADUR"), Row(3, "DERADUR")});
  EXPECT_EQ(Ids(map), (std::vector<int>{1, 2, 5, 3}));
  // The list is no longer empty, so this call must change nothing, not even append land 7.
  map.SetInilitialLandList({Row(7)});
  EXPECT_EQ(Ids(map), (std::vector<int>{1, 2, 5, 3}));
  // The player's list follows LandList order, not land ids.
  map.SetOwnedLandList();
  std::vector<int> owned;
  for (const auto& land : *map.GetOwnedLandList()) owned.push_back(land->LandID);
  EXPECT_EQ(owned, (std::vector<int>{1, 5, 3}));
  EXPECT_EQ(map.GetKingdomTotalLandCount(KingdomFamily::DERADUR), 3);
  EXPECT_EQ(map.GetKingdomTotalLandCount(KingdomFamily::ARLON), 0);

  // An empty (not missing) list is filled too, and a legacy array that is empty changes nothing.
  MapData empty;
  empty.LandList = save::NewList<save::Ptr<LandData>>();
  empty.LandArray = std::make_shared<eng::NetArray<save::Ptr<LandData>>>();
  empty.HandleLandData({Row(1), Row(2)});
  EXPECT_EQ(Ids(empty), (std::vector<int>{1, 2}));
}

TEST_F(LandRecordsTest, AnOlderSaveKeepsItsOwnRecordsAndGetsTheMissingContentLandsInContentOrder) {
  MapData map;
  map.LandArray = std::make_shared<eng::NetArray<save::Ptr<LandData>>>();
  for (int id : {2, 1, 4, 5}) map.LandArray->push_back(Land(id, KingdomFamily::DERADUR, 7, 7, 7));
  // The array's last land, 5, is dropped and 2, 1, 4 stay in their own order. The rows are then
  // walked in turn and those not yet present are appended: 6, 5, 3. Land 5 is therefore built anew
  // from its row.
  map.HandleLandData({Row(1), Row(6), Row(2), Row(5, "IRONVALE"), Row(3), Row(4)});
  EXPECT_EQ(Ids(map), (std::vector<int>{2, 1, 4, 6, 5, 3}));
  EXPECT_EQ(map.GetSelectedLandData(5)->Family, KingdomFamily::IRONVALE) << "the last array land is dropped";
  EXPECT_EQ(map.GetSelectedLandData(4)->MoneyDouble, 7);
}

// A tile that reports the kingdom it was given.
class OwnerTile : public ILand {
 public:
  // Both fields are set by the test before it hands the tile to a record. Within this class
  // KingdomFamily names the member function, so the enum has to be written with a leading ::.
  int id = 0;
  ::KingdomFamily kingdom = ::KingdomFamily::FREE_LAND;
  int LandID() const override { return id; }
  ::KingdomFamily KingdomFamily() const override { return kingdom; }
  // The tile offers no record, so the land record under test has only the tile's own answers, such
  // as its kingdom, to work from.
  save::Ptr<LandData> GetLandData() const override { return nullptr; }
  std::vector<ILand*> NeighbourLandList() const override { return {}; }
  eng::Transform& GetEffectTransform() override { return GetTransform(); }
  void ApplyCanvasEffect() override {}
  void ChangeLandOwner(::KingdomFamily, bool, bool) override {}
  void SetLandTakingEffect(::KingdomFamily) override {}
  void SetWarning() override {}
  bool IsWarningShown() const override { return false; }
};

TEST_F(LandRecordsTest, TheRecordTakesTheTilesOwnerAndAnnouncesTheLand) {
  eng::testing::TestWorld w;
  auto game = NewGame();
  GlobalVariables::GameData = game;
  MapData& map = *game->Map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  for (const auto& land :
       {Land(1, KingdomFamily::DERADUR, 1, 1, 1), Land(2, KingdomFamily::FREE_LAND, 1, 1, 1),
        Land(3, KingdomFamily::DERADUR, 1, 1, 1)})
    map.LandList->push_back(land);
  map.SetOwnedLandList();
  std::vector<int> announced;
  // Runs inside ChangeLandOwner, so the check in the handler sees the map at the moment of the
  // announcement. Its two runs find two owned lands after the move to ARLON and three after the
  // move to DERADUR.
  LandData::OnLandOwnerChanged->Add(std::function<void(std::int32_t)>([&](std::int32_t id) {
    announced.push_back(id);
    // The list is rebuilt before the announcement.
    EXPECT_EQ(map.GetOwnedLandList()->size(),
              static_cast<std::size_t>(map.GetKingdomTotalLandCount(KingdomFamily::DERADUR)));
  }));
  auto& tile = w.NewScene().CreateObject("Land 2").AddComponent<OwnerTile>();
  tile.id = 2;

  const save::Ptr<LandData> two = map.GetSelectedLandData(2);
  two->AttackChanceIncrease = 15;
  tile.kingdom = KingdomFamily::ARLON;
  two->ChangeLandOwner(tile);
  EXPECT_EQ(two->Family, KingdomFamily::ARLON);
  EXPECT_EQ(two->AttackChanceIncrease, 15) << "kept while a rival holds the land";
  tile.kingdom = KingdomFamily::DERADUR;
  two->ChangeLandOwner(tile);
  // The increase is cleared when the player takes the land, while the change from FREE_LAND to
  // ARLON just before left it at 15.
  EXPECT_EQ(two->AttackChanceIncrease, 0);
  std::vector<int> owned;
  for (const auto& land : *map.GetOwnedLandList()) owned.push_back(land->LandID);
  // Land 2 stands between 1 and 3 although it was taken last: the list is rebuilt in LandList
  // order, not appended to.
  EXPECT_EQ(owned, (std::vector<int>{1, 2, 3}));
  // Both changes are announced, also the one in which the player had no part.
  EXPECT_EQ(announced, (std::vector<int>{2, 2}));
  GlobalVariables::GameData.Get().reset();
}

TEST_F(LandRecordsTest, StageGatesOpenWithTheirStageLand) {
  MapData map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  EXPECT_FALSE(map.CanUpgradeLandLevel(LandLevel::Level1)) << "no land 16";
  for (int id : {16, 38, 60, 88}) map.LandList->push_back(Land(id, KingdomFamily::DERADUR, 1, 1, 1));
  EXPECT_TRUE(map.CanUpgradeLandLevel(LandLevel::Level1));
  EXPECT_TRUE(map.CanUpgradeLandLevel(LandLevel::Level2));
  EXPECT_TRUE(map.CanUpgradeLandLevel(LandLevel::Level3));
  EXPECT_FALSE(map.CanUpgradeLandLevel(LandLevel::Level4)) << "whatever the map holds";
  EXPECT_FALSE(map.CanUpgradeLandLevel(LandLevel::Level6));
  // Losing land 16 closes the first gate only. The gates do not build on each other, so the second
  // stays open.
  map.GetSelectedLandData(16)->Family = KingdomFamily::ARLON;
  EXPECT_FALSE(map.CanUpgradeLandLevel(LandLevel::Level1));
  EXPECT_TRUE(map.CanUpgradeLandLevel(LandLevel::Level2));

  // The count does not start from 0: it reads 1 before the test flags a land, and flagging two
  // lands brings it to 3.
  EXPECT_EQ(map.GetUniqueLandCapture(), 1);
  map.GetSelectedLandData(38)->IsCapturedOnce = true;
  map.GetSelectedLandData(88)->IsCapturedOnce = true;
  EXPECT_EQ(map.GetUniqueLandCapture(), 3);
  map.SetCurrentLandLevel(LandLevel::Level3);
  EXPECT_EQ(map.GetLandLevelInt(), 3);
  EXPECT_EQ(map.GetPrestigeRatio(), 1);
}

TEST_F(LandRecordsTest, RivalLandsDriftOncePerCardAndTheOwnedOnesStay) {
  Utility::SeedSharedRandom(41);
  MapData map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  map.LandList->push_back(Land(1, KingdomFamily::DERADUR, 1000, 1000, 50));
  map.LandList->push_back(Land(2, KingdomFamily::FREE_LAND, 1000, 1000, 50));
  map.LandList->push_back(Land(3, KingdomFamily::IRONVALE, 1000, 10, 50));
  map.SetOwnedLandList();
  int happinessEvents = 0;
  LandData::OnHappinessChanged->Add(std::function<void()>([&] { ++happinessEvents; }));
  // Starting both at 0 means that a drift in one direction only would leave one of them at 0 and
  // fail the checks after the loop.
  double lowest = 0, highest = 0;
  for (int card = 0; card < 400; ++card) {
    // Every card starts from the same figures, so moved is the step of one card and not a sum over
    // many. Land 3 starts at the population floor of 10, where a downward step must be held.
    for (const auto& land : *map.LandList) {
      land->MoneyDouble = 1000;
      land->PopulationDouble = land->LandID == 3 ? 10 : 1000;
    }
    map.SetAIProgression();
    const double moved = map.GetSelectedLandData(2)->MoneyDouble - 1000;
    lowest = std::min(lowest, moved);
    highest = std::max(highest, moved);
    ASSERT_GE(moved, -2.0);
    ASSERT_LE(moved, 2.5);
    ASSERT_GE(map.GetSelectedLandData(3)->PopulationDouble, 10);
    ASSERT_EQ(map.GetSelectedLandData(1)->MoneyDouble, 1000) << "the player's land does not drift";
  }
  // The bounds in the loop would also pass if nothing moved. These two ask that the 400 draws come
  // near both ends of the range.
  EXPECT_LT(lowest, -1.5);
  EXPECT_GT(highest, 2.0);
  EXPECT_EQ(happinessEvents, 800) << "two rival lands, 400 cards";
  // The event was raised 800 times, yet happiness is unchanged, so a handler must not take the
  // event as proof of a new value.
  EXPECT_EQ(map.GetSelectedLandData(2)->Happiness, 50);
}

TEST_F(LandRecordsTest, RivalLandsGainASixtiethToASeventyFourthAfterEachLandThePlayerTakes) {
  Utility::SeedSharedRandom(7);
  MapData map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  map.LandList->push_back(Land(1, KingdomFamily::DERADUR, 6000, 6000, 50));
  map.LandList->push_back(Land(2, KingdomFamily::ARLON, 6000, 6000, 50));
  map.SetOwnedLandList();
  std::set<int> happinessSteps;
  bool sawDifferentDraws = false;
  for (int taken = 0; taken < 300; ++taken) {
    LandData& rival = *map.GetSelectedLandData(2);
    // The figures are put back each round so that gains do not build on each other and happiness
    // stays clear of its limits at 0 and 100.
    rival.MoneyDouble = 6000;
    rival.PopulationDouble = 6000;
    rival.Happiness = 50;
    map.SetAIBonus();
    const double money = rival.MoneyDouble - 6000, population = rival.PopulationDouble - 6000;
    // The gain is the figure divided by a number from 60 to 74, so 6000 gains between about 81.08
    // and 100. The small margin allows for rounding when 6000 is subtracted again.
    ASSERT_GE(money, 6000.0 / 74 - 1e-9);
    ASSERT_LE(money, 100.0 + 1e-9);
    ASSERT_GE(population, 6000.0 / 74 - 1e-9);
    ASSERT_LE(population, 100.0 + 1e-9);
    // Both divisors are whole numbers.
    ASSERT_NEAR(6000.0 / money, std::round(6000.0 / money), 1e-6);
    // Both figures start at 6000, so one shared divisor would make the two gains equal in every
    // round.
    sawDifferentDraws = sawDifferentDraws || money != population;
    happinessSteps.insert(rival.Happiness - 50);
  }
  EXPECT_TRUE(sawDifferentDraws) << "money and population draw their divisors apart";
  // Comparing the whole set asks for two things: no step goes beyond 2 either way, and each of the
  // five steps turns up in 300 rounds.
  EXPECT_EQ(happinessSteps, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(map.GetSelectedLandData(1)->MoneyDouble, 6000);
}

TEST_F(LandRecordsTest, CastleLevelSumsByKingdomAndType) {
  MapData map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  const auto land = [&](int id, KingdomFamily k, LandType type, int mine, int farm, int barracks, int wall) {
    // The constructor takes barracks and wall before mine and farm, unlike this helper's own
    // parameters. Mixing up the order would swap the sums below.
    auto l = std::make_shared<LandData>(id, k, 1, 1, 1, LandLevel::Level1, 0, 0, 0, 0, barracks, wall, mine,
                                        farm, type);
    map.LandList->push_back(l);
  };
  // Each land uses its own decimal place, so a total shows which lands went into it: 1011 holds
  // lands 1, 2 and 4, and a digit in the hundreds would mean that the rival's land 3 had slipped
  // in.
  land(1, KingdomFamily::DERADUR, LandType::City, 1, 2, 3, 4);
  land(2, KingdomFamily::DERADUR, LandType::Castle, 10, 20, 30, 40);
  land(3, KingdomFamily::ARLON, LandType::City, 100, 200, 300, 400);
  land(4, KingdomFamily::DERADUR, LandType::City, 1000, 2000, 3000, 4000);
  // The totals are computed while the table is filled, so the lands must be in the map by then.
  // GetTotalFarmCount sums the mine figures and GetTotalVillageCount the farm figures, whatever
  // their names suggest.
  struct Case {
    const char* what;
    std::int32_t got, want;
  } cases[] = {
      {"mines", map.GetTotalFarmCount(KingdomFamily::DERADUR), 1011},
      {"farms", map.GetTotalVillageCount(KingdomFamily::DERADUR), 2022},
      {"barracks", map.GetTotalBarracksCount(KingdomFamily::DERADUR), 3033},
      {"walls", map.GetTotalCityWallCount(KingdomFamily::DERADUR), 4044},
      {"all", map.GetTotalLandUpgradeCount(KingdomFamily::DERADUR), 10110},
      {"city mines", map.GetTotalFarmCount(KingdomFamily::DERADUR, LandType::City), 1001},
      {"city farms", map.GetTotalVillageCount(KingdomFamily::DERADUR, LandType::City), 2002},
      {"city barracks", map.GetTotalBarracksCount(KingdomFamily::DERADUR, LandType::City), 3003},
      {"city walls", map.GetTotalCityWallCount(KingdomFamily::DERADUR, LandType::City), 4004},
      {"all castles", map.GetTotalLandUpgradeCount(KingdomFamily::DERADUR, LandType::Castle), 100},
      {"no posts", map.GetTotalLandUpgradeCount(KingdomFamily::DERADUR, LandType::Post), 0},
      {"rival", map.GetTotalLandUpgradeCount(KingdomFamily::ARLON), 1000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
