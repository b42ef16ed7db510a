/*
 * Exercises CheckNewFields, which gives a loaded record defaults for fields its save did not know.
 * The migration tests build a zeroed record, set PreviousFieldNames to the names the save is
 * supposed to have held, and then run the check. A field absent from that list takes its value
 * from the parameterless constructor, a listed one stays as read, and afterwards the previous
 * names match the current ones. The names must be set before the call, because a null or empty
 * list makes it copy nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/GameData.h"
#include "engine/serial/ClassMap.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

class FieldMigrationTest : public SaveRecordsTest {};

// A record as the reader leaves it: constructed, every saved field zeroed.
template <class T>
std::shared_ptr<T> AsRead() {
  // Zeroing wipes what the constructor set, so a nonzero value seen after the migration must have
  // been copied by it.
  return eng::ClassMap<T>::NewZeroed();
}

// Builds the list an older save would have carried, in the order of the class's public fields. A
// name that matches no field leaves the list complete.
save::List<save::String> NamesWithout(const eng::ClassInfo& cls, const std::string& missing) {
  auto names = save::NewList<save::String>();
  for (const auto& f : cls.PublicFields())
    if (f.name != missing) names->push_back(f.name);
  return names;
}

bool HasName(const save::List<save::String>& names, const std::string& name) {
  return std::find(names->begin(), names->end(), save::String(name)) != names->end();
}

TEST_F(FieldMigrationTest, FieldMissingFromTheSavedNamesGetsItsDefault) {
  auto time = AsRead<TimeData>();
  // TycoonEventRaiseTime is the one name left out, so it alone may change, from 0 to 120.
  time->PreviousFieldNames = NamesWithout(eng::ClassMap<TimeData>::Info(), "TycoonEventRaiseTime");
  time->CheckNewFields();
  EXPECT_FLOAT_EQ(time->TycoonEventRaiseTime, 120);
  EXPECT_FLOAT_EQ(time->TimeScale, 0);  // present in the saved names: kept as read
  EXPECT_EQ(time->PreviousFieldNames, time->CurrentFieldNames);
  EXPECT_EQ(time->CurrentFieldNames->size(), time->CurrentFieldTypes->size());
  EXPECT_TRUE(HasName(time->CurrentFieldNames, "OnNewYear"));
  EXPECT_TRUE(HasName(time->CurrentFieldNames, "PreviousFieldNames"));

  // A second migration copies nothing.
  time->TycoonEventRaiseTime = 5;
  time->CheckNewFields();
  EXPECT_FLOAT_EQ(time->TycoonEventRaiseTime, 5);
  EXPECT_EQ(time->PreviousFieldNames, time->CurrentFieldNames);
}

TEST_F(FieldMigrationTest, EmptyOrNullSavedNamesCopyNothing) {
  // Without saved names, new fields cannot be told from old ones, so the value stays 0 instead of
  // becoming 120. The name lists are still brought up to date.
  for (bool null : {true, false}) {
    auto time = AsRead<TimeData>();
    time->PreviousFieldNames = null ? nullptr : save::NewList<save::String>();
    time->CheckNewFields();
    EXPECT_FLOAT_EQ(time->TycoonEventRaiseTime, 0) << null;
    EXPECT_EQ(time->PreviousFieldNames, time->CurrentFieldNames);
  }
}

TEST_F(FieldMigrationTest, RootFieldsTakeTheParameterlessDefaults) {
  auto root = AsRead<GameData>();
  auto names = NamesWithout(eng::ClassMap<GameData>::Info(), "FakeLevelNumber");
  // Erasing at end() is undefined, so these lines depend on both names being public fields of
  // GameData.
  names->erase(std::find(names->begin(), names->end(), save::String("boardData")));
  names->erase(std::find(names->begin(), names->end(), save::String("KingCount")));
  root->PreviousFieldNames = names;
  root->CheckNewFields();
  EXPECT_EQ(root->FakeLevelNumber, 0);  // not the new game's 1
  EXPECT_EQ(root->boardData, nullptr);
  // The parameterless constructor sets KingCount to 1 but leaves FakeLevelNumber at 0 and
  // boardData null, and those are the values copied.
  EXPECT_EQ(root->KingCount, 1);
}

TEST_F(FieldMigrationTest, SubRecordsAreMigratedDepthFirst) {
  auto root = AsRead<GameData>();
  // The root itself lacks no field. Each of its three sub-records lacks one, so a changed value
  // shows that the check went down into that record.
  root->PreviousFieldNames = NamesWithout(eng::ClassMap<GameData>::Info(), "");
  root->Time = AsRead<TimeData>();
  root->Time->PreviousFieldNames = NamesWithout(eng::ClassMap<TimeData>::Info(), "TYCOON_TREE_TIMER");
  root->boardData = AsRead<DiceBoardData>();
  root->boardData->PreviousFieldNames = NamesWithout(eng::ClassMap<DiceBoardData>::Info(), "currentDice");
  root->Settings = AsRead<SettingsData>();
  root->Settings->PreviousFieldNames = NamesWithout(eng::ClassMap<SettingsData>::Info(), "SoundLevel");
  root->CheckNewFields();
  EXPECT_FLOAT_EQ(root->Time->TYCOON_TREE_TIMER, 120);
  EXPECT_EQ(root->boardData->currentDice, -100);
  EXPECT_EQ(root->Settings->SoundLevel, 0);  // the settings' parameterless default is all zero
  EXPECT_EQ(root->Time->PreviousFieldNames, root->Time->CurrentFieldNames);
}

TEST_F(FieldMigrationTest, RecordsInListsAreNotMigrated) {
  auto map = AsRead<MapData>();
  map->PreviousFieldNames = NamesWithout(eng::ClassMap<MapData>::Info(), "");
  auto land = AsRead<LandData>();
  // The land lacks a field whose constructor default is -1. It stays 0, and its current names stay
  // null, because the check does not step into list elements.
  land->PreviousFieldNames = NamesWithout(eng::ClassMap<LandData>::Info(), "AIStealMoeny");
  map->LandList = save::NewList<save::Ptr<LandData>>();
  map->LandList->push_back(land);
  map->CheckNewFields();
  EXPECT_EQ(land->CurrentFieldNames, nullptr);
  EXPECT_EQ(land->AIStealMoeny, 0);
}

TEST_F(FieldMigrationTest, ConstructorsThatMigrateStartWithTheirOwnNames) {
  // The constructor of TimeData runs the migration itself, so both name lists are filled from the
  // start, unlike those of PrestigeData and FamilyData.
  TimeData time;
  ASSERT_NE(time.PreviousFieldNames, nullptr);
  EXPECT_EQ(time.PreviousFieldNames, time.CurrentFieldNames);
  PrestigeData prestige;  // does not migrate: saves null lists
  EXPECT_EQ(prestige.PreviousFieldNames, nullptr);
  FamilyData family;
  EXPECT_EQ(family.CurrentFieldNames, nullptr);
}

}  // namespace
