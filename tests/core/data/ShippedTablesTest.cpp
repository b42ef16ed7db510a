// The tables the game ships: every A/B group loads without a warning and holds
// every key that play reads, for every land level and land group it appends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/ABKeys.h"
#include "core/data/ContainerLandData.h"
#include "core/data/SpreadsheetContainer.h"
#include "core/save/KingdomFamily.h"
#include "core/util/Utility.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::LogLevel;

std::filesystem::path TablesDir(eng::testing::TestWorld& w) {
  return w.Engine().Paths().contentDir / "tables";
}

// Compares whole ids and stops at the first match. It tells that a row exists, not that its id is
// unique or its value usable.
template <class T>
bool HasId(const Page<T>& page, const std::string& id) {
  for (const auto& row : page) {
    if (row->Id == id) return true;
  }
  return false;
}

// Collects the absent ids instead of stopping at the first, so one failed run lists the complete
// gap; an empty result means nothing is missing. An id has to be on the page of its value type: a
// FloatValue row does not satisfy needInt.
std::vector<std::string> Missing(const SpreadshetContent& c) {
  std::vector<std::string> missing;
  const auto needInt = [&](const std::string& id) {
    if (!HasId(c.IntValue, id)) missing.push_back("IntValue " + id);
  };
  const auto needFloat = [&](const std::string& id) {
    if (!HasId(c.FloatValue, id)) missing.push_back("FloatValue " + id);
  };
  const auto needString = [&](const std::string& id) {
    if (!HasId(c.StringValue, id)) missing.push_back("StringValue " + id);
  };
  // Integer prefixes with the land level (1 to 6) appended.
  for (const std::string& prefix :
       {ABKeys::ConquerMultiplier, ABKeys::MoneyOfferMap, ABKeys::PopulationOfferMap, ABKeys::GoldCartOffer,
        ABKeys::VipInvestorOffer, ABKeys::VipMerchantOffer, ABKeys::IncreaseChanceLow,
        ABKeys::IncreaseChanceMiddle, ABKeys::IncreaseChanceHigh, ABKeys::RvQuestionPosition}) {
    // Ten prefixes times six levels give 60 keys. Levels 5 and 6 are required as well, although
    // the lands checked further down stop at level 4.
    for (int level = 1; level <= 6; ++level) needInt(prefix + std::to_string(level));
  }
  // Integer prefixes with the land group (1 to 16) appended.
  for (const std::string& prefix :
       {ABKeys::EnemyMaxLandAmount, std::string("EnemyAttackRelationLimit_"),
        std::string("EnemyAttackEventDelay_"), std::string("EnemyAttackRelationBoost_")}) {
    for (int group = 1; group <= 16; ++group) needInt(prefix + std::to_string(group));
  }
  // Float prefixes with the land level appended, and the rival capture timer by land group.
  for (const std::string& prefix :
       {ABKeys::FreeLandMoney, ABKeys::FreeLandPopulation, ABKeys::EnemyLandMoney,
        ABKeys::EnemyLandPopulation, std::string("IncomePerSecML_"), std::string("popPerSecML_")}) {
    for (int level = 1; level <= 6; ++level) needFloat(prefix + std::to_string(level));
  }
  // The group is appended without zero padding, so the keys run from AIAttackCounter_1 to
  // AIAttackCounter_16.
  for (int group = 1; group <= 16; ++group) needFloat("AIAttackCounter_" + std::to_string(group));
  for (const char* id : {"PostReward", "LandConquerDiceReward_Map1", "LandConquerDiceReward_Map2",
                         "LandConquerDiceReward_Map3", "LandConquerDiceReward_Map4", "MissionDiceReward",
                         "MissionAdReward", "MissionGemReward", "BaseDiceRollCount", "UnlockDiceboardCount",
                         "NewbipackValidTime", "NewbipackTriggerCount", "RVLandlordActiveTime",
                         "AdoptStartActiveTime", "AdoptRepeateActiveTime", "AdoptTotalActiveTime",
                         "OfflineEarningAdReward", "OfflineEarningGemReward", "OfflineEarningGemNeeded"}) {
    needInt(id);
  }
  // The two ad delays are looked up on the string page, unlike the number keys above.
  needString("iAdDelay_Start");
  needString("iAdDelay_Repeat");
  return missing;
}

TEST(ShippedTables, EveryGroupLoadsWithoutAWarning) {
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    auto container = SpreadsheetContainer::LoadShipped(TablesDir(w), group);
    // Stops the test here, because the lines below read through the pointer.
    ASSERT_NE(container, nullptr);
    const auto& c = container->Content();
    EXPECT_FALSE(c.IntValue.empty()) << group;
    EXPECT_FALSE(c.FloatValue.empty()) << group;
    EXPECT_FALSE(c.StringValue.empty()) << group;
    EXPECT_EQ(c.LandData.size(), 88u) << group;
    EXPECT_FALSE(c.mapLandData.empty()) << group;
    EXPECT_FALSE(c.lootEconomy.empty()) << group;
    EXPECT_GE(c.diceBoard.size(), 6u) << group;
    EXPECT_FALSE(c.DiceBoardBoost.empty()) << group;
    EXPECT_FALSE(c.IAP.empty()) << group;
    EXPECT_FALSE(c.MissionData.empty()) << group;
    EXPECT_FALSE(c.InitialMissionData.empty()) << group;
    EXPECT_FALSE(c.EventMissionData.empty()) << group;
    EXPECT_FALSE(c.Buildings.empty()) << group;
    EXPECT_FALSE(c.EarningUp.empty()) << group;
    EXPECT_FALSE(c.Expand.empty()) << group;
  }
  // Counted after the loop, so a message from any of the three groups fails the test, and the dump
  // shows its text.
  EXPECT_EQ(w.Logs().Count(LogLevel::Warning), 0) << w.Logs().Dump();
  EXPECT_EQ(w.Logs().Count(LogLevel::Error), 0) << w.Logs().Dump();
}

TEST(ShippedTables, EveryKeyPlayReadsExistsForEveryLevelAndGroup) {
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    const auto container = SpreadsheetContainer::LoadShipped(TablesDir(w), group);
    // Comparing with an empty list, rather than asking whether the result is empty, makes a
    // failure print the missing ids.
    EXPECT_EQ(Missing(container->Content()), std::vector<std::string>{}) << "A/B group " << group;
  }
}

TEST(ShippedTables, LandsAndMissionsNameKnownKingdomsAndUniqueIds) {
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    const auto container = SpreadsheetContainer::LoadShipped(TablesDir(w), group);
    const auto& c = container->Content();
    // Created anew for each group: an id may come back in another group's tables but not twice in
    // one.
    std::set<int> ids;
    for (const auto& land : c.LandData) {
      EXPECT_TRUE(ParseKingdomFamily(land->Family).has_value()) << land->Id << " " << land->Family;
      // The level is stored in the page and also derived from the id by Utility, and the two must
      // agree.
      EXPECT_EQ(land->LandLevel, Utility::GetLandMapLevel(land->Id)) << land->Id;
      EXPECT_GT(land->Money, 0.0);
      EXPECT_TRUE(ids.insert(land->Id).second) << land->Id;
    }
    EXPECT_EQ(c.LandData.front()->Family, "DERADUR");
    // One set serves all three mission pages, so an EventId used in MissionData must not come back
    // in InitialMissionData or EventMissionData.
    std::set<int> events;
    for (const auto* page : {&c.InitialMissionData, &c.MissionData, &c.EventMissionData}) {
      for (const auto& m : *page) {
        EXPECT_TRUE(events.insert(m->EventId).second) << m->EventId;
        EXPECT_GT(m->TargetCount, 0.0);
        // Family is optional on a mission: absent and empty both pass, and a name that is given
        // has to be a known kingdom.
        if (m->Family && !m->Family->empty()) {
          EXPECT_TRUE(ParseKingdomFamily(*m->Family).has_value());
        }
      }
    }
    // Values the readers treat specially.
    for (const auto& row : c.IntValue) {
      // With position 0, rfind matches at the start of the id or not at all, so this is a prefix
      // test that covers Map1 to Map4 in one condition.
      if (row->Id.rfind("LandConquerDiceReward_", 0) == 0 || row->Id == "MissionDiceReward") {
        EXPECT_GE(row->Value, 2) << row->Id;
      }
    }
  }
}

TEST(ShippedTables, EveryLandHasTheFourCastleUpgradeRows) {
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    const auto container = SpreadsheetContainer::LoadShipped(TablesDir(w), group);
    const auto& c = container->Content();
    // 88 lands times 4 upgrade types make 352 rows.
    EXPECT_EQ(c.mapLandData.size(), 352u) << group;
    std::map<int, std::vector<std::string>> types;
    for (const auto& row : c.mapLandData) {
      types[row->Id].push_back(row->upgradeType);
      EXPECT_GT(row->baseValue, 0.0) << group << " land " << row->Id << " " << row->upgradeType;
      // An upgrade may end at the value it starts with, but maxLvl has to lie above baseLevel.
      EXPECT_GE(row->maxValue, row->baseValue) << group << " land " << row->Id << " " << row->upgradeType;
      EXPECT_GT(row->maxLvl, row->baseLevel) << group << " land " << row->Id << " " << row->upgradeType;
    }
    // Equal counts, together with the loop below in which each land must find its own four rows,
    // leave no room for rows whose id is not a land.
    ASSERT_EQ(types.size(), c.LandData.size()) << group;
    for (const auto& land : c.LandData) {
      // Sorting a copy lets a land's rows come in any order. A type listed twice fails as a
      // missing one does, and a land without rows gets an empty list from the map and fails too.
      std::vector<std::string> t = types[land->Id];
      std::sort(t.begin(), t.end());
      EXPECT_EQ(t, (std::vector<std::string>{"Attack", "Defense", "Earning", "Population"}))
          << "A/B group " << group << " land " << land->Id;
    }
  }
}

// The loot page as the dice board reads it: each row goes to the first table
// whose key part it contains, and the n-th row of a table is its row n, so
// every table must list its land groups (16) or map levels (4) in order.
TEST(ShippedTables, TheLootPageListsEveryTableInOrder) {
  // The pair kinds hold two numbers written as low;high, and Int holds a single one. IntPair and
  // Int demand whole numbers.
  enum class Kind { IntPair, FloatPair, Int };
  struct Table {
    std::string key;
    int rows;
    Kind kind;
  };
  // The first key contained in a row's id wins, so the order would matter for a key that is part
  // of another. ShieldLand_ does not take ShieldLandMoneyMap_1, because its underscore does not
  // match the M. The spelling must be that of the ids, StealRelationlDrop included.
  const std::vector<Table> tables = {
      {"RaidLandHealth_", 16, Kind::IntPair},
      {"RaidLandMoneyMap_", 4, Kind::FloatPair},
      {"RaidPopulationMap_", 4, Kind::FloatPair},
      {"RaidRelationDrop_", 16, Kind::Int},
      {"RaidRelationLandPctg_", 16, Kind::FloatPair},
      {"StealLandMoneyMap_", 4, Kind::FloatPair},
      {"StealRelationLandPctg_", 16, Kind::FloatPair},
      {"StealRelationlDrop", 16, Kind::Int},
      {"StealBaseReward", 4, Kind::IntPair},
      {"RaidBaseReward", 4, Kind::IntPair},
      {"ShieldLand_", 16, Kind::FloatPair},
      {"ShieldLandMoneyMap_", 16, Kind::FloatPair},
  };
  // stod stops at the first character it cannot use, so used has to reach the end: "12x" stops
  // after 2 of 3 characters and is refused. "3.0" passes as whole, because the value is compared
  // with its floor. Negative numbers are refused, and text without a number or out of range
  // arrives as an exception and counts as false.
  const auto number = [](const std::string& text, bool whole) {
    std::size_t used = 0;
    try {
      const double v = std::stod(text, &used);
      return used == text.size() && (!whole || v == std::floor(v)) && v >= 0;
    } catch (const std::exception&) {
      return false;
    }
  };
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    const auto container = SpreadsheetContainer::LoadShipped(TablesDir(w), group);
    std::map<std::string, std::vector<std::string>> found;  // table key -> the rows' key endings
    for (const auto& row : container->Content().lootEconomy) {
      const auto table = std::find_if(tables.begin(), tables.end(), [&](const Table& t) {
        return row->Id.find(t.key) != std::string::npos;
      });
      ASSERT_NE(table, tables.end()) << "A/B group " << group << ": no table reads " << row->Id;
      const std::string where = "A/B group " + std::to_string(group) + " " + row->Id + " = " + row->Value;
      // RaidLandHealth_16 gives "16". Without an underscore rfind returns npos, and npos + 1 wraps
      // to 0, so the whole id is kept and fails against the expected endings.
      found[table->key].push_back(row->Id.substr(row->Id.rfind('_') + 1));
      const std::size_t split = row->Value.find(';');
      if (table->kind == Kind::Int) {
        EXPECT_TRUE(number(row->Value, true)) << where;
      } else {
        // Has to stop the test before the cuts below: with split at npos, split + 1 would wrap to
        // 0 and high would be the whole value.
        ASSERT_NE(split, std::string::npos) << where;
        const std::string low = row->Value.substr(0, split), high = row->Value.substr(split + 1);
        const bool whole = table->kind == Kind::IntPair;
        EXPECT_TRUE(number(low, whole) && number(high, whole)) << where;
        // stod throws on text it cannot read, so the order is compared only when both halves
        // parse. Wholeness does not matter here: "2.5;3" in an IntPair has failed above but is
        // still compared.
        if (number(low, false) && number(high, false)) {
          EXPECT_LE(std::stod(low), std::stod(high)) << where;
        }
      }
    }
    for (const Table& t : tables) {
      std::vector<std::string> expected;
      for (int i = 1; i <= t.rows; ++i) expected.push_back(std::to_string(i));
      // The endings are compared as text and in order, so "1", "3", "2" fails and so does a
      // repeated row. A table without rows gets an empty list from the map and is reported as
      // well.
      EXPECT_EQ(found[t.key], expected) << "A/B group " << group << " " << t.key;
    }
  }
}

TEST(ShippedTables, EveryGroupsLandPageHoldsTheStagesOfTheMap) {
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    const auto container = SpreadsheetContainer::LoadShipped(TablesDir(w), group);
    const auto& lands = container->Content().LandData;
    ASSERT_EQ(lands.size(), 88u) << group;
    // Plain pointers to rows that the container owns; they stay valid because container lives
    // through this pass of the loop.
    std::map<int, const ContainerLandData*> byId;
    std::set<std::string> kingdoms;
    std::map<int, int> perLevel;
    int free = 0;
    std::vector<int> player;
    for (const auto& land : lands) {
      byId[land->Id] = land.get();
      kingdoms.insert(land->Family);
      ++perLevel[land->LandLevel];
      if (land->Family == "FREE_LAND") ++free;
      if (land->Family == "DERADUR") player.push_back(land->Id);
    }
    EXPECT_EQ(player, std::vector<int>{1}) << "land 1 is the player's only land, group " << group;
    // Checked first because operator[] would add a null pointer for an unknown id, and the next
    // line reads through it.
    ASSERT_TRUE(byId.count(2));
    EXPECT_EQ(byId[2]->Family, "FREE_LAND") << group;
    struct Stage {
      int land;
      const char* kingdom;
      int level;
    };
    // The four ids are the running totals of the level counts below: 16, 16 + 22 = 38, 38 + 22 =
    // 60 and 60 + 28 = 88.
    for (const Stage& stage : {Stage{16, "ARLON", 1}, Stage{38, "BRIGHTWIND", 2}, Stage{60, "DREADMIRE", 3},
                               Stage{88, "IRONHOLLOW", 4}}) {
      ASSERT_TRUE(byId.count(stage.land)) << stage.land;
      EXPECT_EQ(byId[stage.land]->Family, stage.kingdom) << "group " << group << " land " << stage.land;
      EXPECT_EQ(byId[stage.land]->LandLevel, stage.level) << "group " << group << " land " << stage.land;
    }
    EXPECT_EQ(free, 14) << group;
    // The 35 names include DERADUR and FREE_LAND. After one player land and 14 free ones, 73 lands
    // are left for the other 33 kingdoms.
    EXPECT_EQ(kingdoms.size(), 35u) << group;
    EXPECT_EQ(perLevel, (std::map<int, int>{{1, 16}, {2, 22}, {3, 22}, {4, 28}})) << group;
  }
}

}  // namespace
