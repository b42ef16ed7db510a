/*
 * Checks how DataManager chooses a content container and a mission text set from the A/B group,
 * pairs mission rows with texts, and answers lookups by id. Most tests follow the same path: set
 * the global group, add the component, fill its fields, then run a frame, in which it starts and
 * reads them. Anything it needs at start must be set before that frame. The last tests exercise
 * the container content alone, without a world. Page texts are parsed by the same page table that
 * the import uses, so the rows here have the form of downloaded ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::LogLevel;

// A container whose pages are filled from the given page texts.
eng::AssetRef<SpreadsheetContainer> MakeContainer(
    const std::vector<std::pair<std::string, std::string>>& pages) {
  auto container = std::make_shared<SpreadsheetContainer>("Test");
  // Pages are found by their sheet name, such as "MapUpgrade", not by the field name. FindPage
  // returns null for an unknown name and the result is used directly, so each name given here must
  // exist in the page table.
  for (const auto& [name, text] : pages) SpreadshetContent::FindPage(name)->fill(container->Content(), text);
  return container;
}

// Builds mission rows with consecutive event ids: MissionPage(3, 100) gives 100, 101 and 102.
std::string MissionPage(int rows, int firstEventId = 1) {
  std::string text = "\"Description\",\"EventId\"\n";
  for (int i = 0; i < rows; ++i) text += "\"Mission\",\"" + std::to_string(firstEventId + i) + "\"\n";
  return text;
}

// Returns n null pointers. Pairing depends on how many texts there are, so the tests need only the
// count and no real text objects.
std::vector<std::shared_ptr<TextSO>> Texts(int n) {
  return std::vector<std::shared_ptr<TextSO>>(static_cast<std::size_t>(n));
}

// Has to run before the frame that starts the DataManager, as the group is read at that point.
void SetGroup(int group) {
  auto config = std::make_shared<RemoteConfig>();
  config->DefaultControlGroup = group;
  GlobalVariables::RemoteConfig = config;
}

// Puts in a new GameData holding only a map, which is all that the multiplier test needs for its
// land level.
void SetLandLevel(LandLevel level) {
  auto game = std::make_shared<GameData>();
  game->Map = std::make_shared<MapData>();
  game->Map->CurrentLandLevel = level;
  GlobalVariables::GameData = game;
}

// The component is added but has not started yet, which gives the caller room to fill its fields
// before the first frame.
DataManager& AddDataManager(eng::testing::TestWorld& w) {
  return w.NewScene().CreateObject("Content").AddComponent<DataManager>();
}

TEST(DataManager, GroupWithoutItsContainerUsesTheDefaultButItsOwnTexts) {
  eng::testing::TestWorld w;
  SetGroup(2);
  DataManager& dm = AddDataManager(w);
  // Two containers cover groups 0 and 1 only, so group 2 has no slot and the data comes from
  // DefaultData.
  dm.Containers = {MakeContainer({}), MakeContainer({})};
  dm.DefaultData = MakeContainer({{"InitialMissionData", MissionPage(3)}});
  dm.Default.InitialMissions = Texts(1);
  dm.Variant2.InitialMissions = Texts(3);
  w.Frames(1);
  EXPECT_EQ(DataManager::GetInstance(), &dm);
  EXPECT_EQ(dm.Data, dm.DefaultData);
  EXPECT_EQ(&dm.MissionABDataSource(), &dm.Variant2);
  // The text set still follows the group. Three rows pair with the three texts of Variant2,
  // whereas the single text of Default would have given one mission.
  EXPECT_EQ(dm.Missions.size(), 3u);
}

TEST(DataManager, GroupOutsideTheKnownOnesFallsBackToTheDefault) {
  for (int group : {-1, 3, 7}) {
    eng::testing::TestWorld w;
    SetGroup(group);
    DataManager& dm = AddDataManager(w);
    // With eight containers, indexes 3 and 7 do exist in the list. They are refused because the
    // group is checked against 0..2, not against the list size.
    for (int i = 0; i < 8; ++i) dm.Containers.push_back(MakeContainer({}));
    dm.DefaultData = MakeContainer({});
    w.Frames(1);
    EXPECT_EQ(dm.Data, dm.DefaultData) << group;
    EXPECT_EQ(&dm.MissionABDataSource(), &dm.Default) << group;
    EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "is outside 0..2")) << group;
  }
}

TEST(DataManager, NoRemoteConfigReadsAsGroupZero) {
  eng::testing::TestWorld w;
  DataManager& dm = AddDataManager(w);
  dm.Containers = {MakeContainer({}), MakeContainer({})};
  w.Frames(1);
  // No group is set in this test, and the first container is used, not DefaultData, which is left
  // unset.
  EXPECT_EQ(dm.Data, dm.Containers[0]);
}

TEST(DataManager, MissionCountMismatchIsLoggedAndOnlyPairsAreWrapped) {
  eng::testing::TestWorld w;
  SetGroup(1);
  DataManager& dm = AddDataManager(w);
  // Ten rows with ids 100 to 109 meet eight texts, so the rows 100 to 107 are wrapped and the last
  // two are left out.
  dm.Containers = {MakeContainer({}), MakeContainer({{"MissionData", MissionPage(10, 100)}})};
  dm.Variant1.TycoonMissions = Texts(8);
  w.Frames(1);
  EXPECT_EQ(dm.Missions.size(), 8u);
  EXPECT_EQ(
      w.Logs().Count(
          LogLevel::Warning,
          "Mismatch between mission data count (10) and mission text count (8). Check spreadsheet data."),
      1);
  // A bare row with just its EventId set is enough for a lookup, since the search goes by that id
  // and not by the identity of the row.
  ContainerMissionData unpaired;
  unpaired.EventId = 109;
  EXPECT_EQ(dm.GetMissionData(unpaired), nullptr);
  unpaired.EventId = 102;
  ASSERT_NE(dm.GetMissionData(unpaired), nullptr);
  // Id 102 is the third row, index 2. The wrapper points to the container's own row and not to a
  // copy.
  EXPECT_EQ(dm.GetMissionData(unpaired)->MissionData, dm.Data->Content().MissionData[2]);
}

TEST(DataManager, PagesAreWrappedInitialThenVillageThenEvents) {
  eng::testing::TestWorld w;
  SetGroup(0);
  DataManager& dm = AddDataManager(w);
  // Each page has one row and one matching text. The ids 1, 1 and 3 make the first two clash on
  // purpose, while the third shows where the event page lands.
  dm.Containers = {MakeContainer({{"InitialMissionData", MissionPage(1, 1)},
                                  {"MissionData", MissionPage(1, 1)},
                                  {"EventMissionData", MissionPage(1, 3)}})};
  dm.Default.InitialMissions = Texts(1);
  dm.Default.TycoonMissions = Texts(1);
  dm.Default.ActionMissions = Texts(1);
  w.Frames(1);
  ASSERT_EQ(dm.Missions.size(), 3u);
  EXPECT_EQ(dm.Missions[2].MissionData->EventId, 3);
  // Two rows with the same EventId: the first wrapped one answers for both.
  EXPECT_EQ(dm.GetMissionData(*dm.Data->Content().MissionData[0])->MissionData,
            dm.Data->Content().InitialMissionData[0]);
}

TEST(DataManager, LookupsByIdAreExactAndUpgradePagesByType) {
  eng::testing::TestWorld w;
  SetGroup(0);
  DataManager& dm = AddDataManager(w);
  dm.Containers = {MakeContainer({
      {"IntValue", "\"Id\",\"Value\"\n\"PostReward\",\"3\"\n\"PostReward\",\"9\"\n"},
      {"FloatValue", "\"Id\",\"Value\"\n\"FreeLandMoney_1\",\"1,25\"\n"},
      {"StringValue", "\"Id\",\"Value\"\n\"iAdDelay_Start\",\"120;90\"\n"},
      {"EarningUp", "\"Id\",\"basePrice\"\n\"Farm\",\"100\"\n"},
      {"SpeedUp", "\"Id\",\"basePrice\"\n\"Farm\",\"200\"\n"},
      {"HireWorker", "\"Id\",\"basePrice\"\n\"Farm\",\"300\"\n"},
      {"Capacity", "\"Id\",\"basePrice\"\n\"Farm\",\"400\"\n"},
      {"Expand", "\"Id\",\"price\"\n\"Farm\",\"500\"\n"},
      {"Buildings", "\"Id\",\"countdownTimer\"\n\"Farm\",\"60\"\n"},
      {"LandData", "\"Id\",\"Family\",\"Money\"\n\"1\",\"DERADUR\",\"10000\"\n\"2\",\"FREE_LAND\",\"500\"\n"},
  })};
  w.Frames(1);
  ASSERT_NE(dm.GetIntData("PostReward"), nullptr);
  // The page holds PostReward twice, with 3 and then 9, and the first row wins.
  EXPECT_EQ(dm.GetIntData("PostReward")->Value, 3);
  // Ids are compared with case, so a key in the wrong case yields null instead of a near match.
  EXPECT_EQ(dm.GetIntData("postreward"), nullptr);
  // The page writes 1,25 with a decimal comma, which the parser must read as 1.25. The quotes keep
  // that comma from splitting the column.
  EXPECT_FLOAT_EQ(dm.GetFloatData("FreeLandMoney_1")->Value, 1.25f);
  EXPECT_EQ(dm.GetStringData("iAdDelay_Start")->Value, "120;90");
  EXPECT_EQ(dm.GetUpgradeData(BuildingUpgradeType::Earning, "Farm")->basePrice, 100);
  EXPECT_EQ(dm.GetUpgradeData(BuildingUpgradeType::Speed, "Farm")->basePrice, 200);
  EXPECT_EQ(dm.GetUpgradeData(BuildingUpgradeType::Hire, "Farm")->basePrice, 300);
  EXPECT_EQ(dm.GetUpgradeData(BuildingUpgradeType::Capacity, "Farm")->basePrice, 400);
  // Farm does have an Expand row, but it is of another type with a price of its own.
  // GetUpgradeData therefore returns null for it, and callers have to use GetExpandData.
  EXPECT_EQ(dm.GetUpgradeData(BuildingUpgradeType::Expand, "Farm"), nullptr);
  EXPECT_EQ(dm.GetExpandData("Farm")->price, 500);
  EXPECT_EQ(dm.GetBuildingData("Farm")->countdownTimer, 60);
  EXPECT_EQ(dm.GetLandData(2)->Family, "FREE_LAND");
  EXPECT_DOUBLE_EQ(dm.GetLandData(1)->MoneyDouble(), 10000.0);
  EXPECT_EQ(dm.GetLandData(3), nullptr);
  EXPECT_EQ(dm.GetAllLandData().size(), 2u);
}

TEST(DataManager, MultiplierIsReadOnceAndFallsBackToOne) {
  struct Case {
    const char* page;
    float income;
  };
  // A multiplier of 0 and a missing row both read as 1, so income is never wiped out by the sheet.
  // A set value such as 2.5 is used as it stands.
  const Case cases[] = {
      {"\"Id\",\"Value\"\n\"IncomePerSecML_3\",\"0\"\n\"popPerSecML_3\",\"1.5\"\n", 1.0f},
      {"\"Id\",\"Value\"\n\"popPerSecML_3\",\"1.5\"\n", 1.0f},
      {"\"Id\",\"Value\"\n\"IncomePerSecML_3\",\"2.5\"\n\"popPerSecML_3\",\"1.5\"\n", 2.5f},
  };
  for (const auto& c : cases) {
    eng::testing::TestWorld w;
    SetGroup(0);
    // The level picks the row: Level3 leads to the ids ending in _3.
    SetLandLevel(LandLevel::Level3);
    DataManager& dm = AddDataManager(w);
    dm.Containers = {MakeContainer({{"FloatValue", c.page}})};
    w.Frames(1);
    EXPECT_FLOAT_EQ(dm.GetIncomePerSecML(), c.income);
    EXPECT_FLOAT_EQ(dm.GetPopPerSecML(), 1.5f);
    // The land level rises: the multipliers stay what they were for this scene.
    GlobalVariables::GameData.Get()->Map->CurrentLandLevel = LandLevel::Level4;
    EXPECT_FLOAT_EQ(dm.GetIncomePerSecML(), c.income);
    // The page has no rows for level 4, so a fresh read would fall back to 1. Getting 1.5 again
    // shows that the first value was kept.
    EXPECT_FLOAT_EQ(dm.GetPopPerSecML(), 1.5f);
  }
}

TEST(DataManager, StartFeedsTheEconomiesInOrder) {
  eng::testing::TestWorld w;
  SetGroup(0);
  DataManager& dm = AddDataManager(w);
  // Each of the three pages needs at least one row, because the handlers below read rows[0]
  // without a check.
  dm.Containers = {MakeContainer({{"MapUpgrade", "\"Id\",\"upgradeType\"\n\"1\",\"Earning\"\n"},
                                  {"RaidAndSteal", "\"Id\",\"Value\"\n\"RaidLandHealth_1\",\"2;4\"\n"},
                                  {"DiceBoard", "\"ID\",\"BaseTimer\"\n\"Level_1\",\"600\"\n"}})};
  std::vector<std::string> calls;
  dm.handleLandData = [&] { calls.push_back("lands"); };
  dm.updateLandEconomy = [&](const Page<MapLandData>& rows) {
    calls.push_back("map " + rows[0]->upgradeType);
  };
  dm.updateLootEconomy = [&](const Page<ContainerStringData>& rows) {
    calls.push_back("loot " + rows[0]->Id);
  };
  dm.diceEconomy = [&](const Page<ContainerDiceRollData>& rows) {
    calls.push_back("dice " + std::to_string(rows[0]->BaseTimer));
  };
  w.Frames(1);
  // Every entry carries a value from its own page, so this one comparison covers both the order of
  // the calls and which page each handler receives.
  EXPECT_EQ(calls, (std::vector<std::string>{"lands", "map Earning", "loot RaidLandHealth_1", "dice 600"}));
}

TEST(DataManager, SecondInstanceIsDestroyedWithAWarning) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  DataManager& first = scene.CreateObject("A").AddComponent<DataManager>();
  int starts = 0;
  first.handleLandData = [&] { ++starts; };
  DataManager& second = scene.CreateObject("B").AddComponent<DataManager>();
  second.handleLandData = [&] { ++starts; };
  w.Frames(2);
  EXPECT_EQ(DataManager::GetInstance(), &first);
  // Both handlers raise the same counter, so a value of 1 means the duplicate was removed before
  // its start could feed anything.
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning,
                           "Another instance of DataManager was found. Destroying the duplicate on 'B'."));
}

TEST(SpreadshetContent, ResetCheckedClearsEveryMissionPage) {
  auto container = MakeContainer({{"MissionData", MissionPage(2)},
                                  {"InitialMissionData", MissionPage(1)},
                                  {"EventMissionData", MissionPage(1)}});
  auto& c = container->Content();
  // All rows are marked first, so the false values checked below can only come from ResetChecked.
  // A page it skipped would still hold true.
  for (auto* page : {&c.MissionData, &c.InitialMissionData, &c.EventMissionData}) {
    for (auto& row : *page) row->Checked = true;
  }
  c.ResetChecked();
  for (auto* page : {&c.MissionData, &c.InitialMissionData, &c.EventMissionData}) {
    for (auto& row : *page) EXPECT_FALSE(row->Checked);
  }
}

TEST(SpreadshetContent, EighteenPagesImportedInFieldNameOrder) {
  const auto pages = SpreadshetContent::PageFieldsByName();
  ASSERT_EQ(pages.size(), 18u);
  EXPECT_EQ(pages.front()->fieldName, "Buildings");
  // The sheet name and the field name can differ, as with MapUpgrade and mapLandData. The import
  // order goes by field name while lookups go by sheet name, so renaming either one affects a
  // different part.
  EXPECT_EQ(SpreadshetContent::FindPage("MapUpgrade")->fieldName, "mapLandData");
  EXPECT_EQ(SpreadshetContent::FindPage("RaidAndSteal")->fieldName, "lootEconomy");
  EXPECT_EQ(SpreadshetContent::FindPage("DiceBoard")->fieldName, "diceBoard");
  EXPECT_EQ(SpreadshetContent::FindPage("Nope"), nullptr);
}

}  // namespace
