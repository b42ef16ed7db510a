// The migration on saves whose field-name lists were damaged on disk: for
// every record kind and each of its three lists, a null, empty, incomplete,
// padded or repeated list is migrated without harm (the lists are rebuilt,
// nothing else changes), and a default that cannot be made is reported with
// the record and field name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "core/save/GameData.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/TestWorld.h"
#include "tests/core/save/SaveGraphs.h"
#include "tests/core/save/SaveRecordWalk.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

using savetest::RecordsOf;

// The played graph with one land also in a map slot, so that every record
// kind sits in a field the migration walks.
std::shared_ptr<GameData> Graph() {
  auto g = savetest::PlayedGraph();
  g->Map->Land_1 = g->Map->LandList->at(0);
  return g;
}

// As the game reads a file: written, read back, migrated.
std::shared_ptr<GameData> SavedAndMigrated(const GameData& g) {
  auto loaded = eng::nrbf::Deserialize<GameData>(eng::nrbf::Serialize(g));
  if (!loaded) throw std::runtime_error(loaded.error);
  loaded.value->CheckNewFields();
  return loaded.value;
}

enum class ListName { Current, Previous, Types };
const char* NameOf(ListName l) {
  return l == ListName::Current    ? "CurrentFieldNames"
         : l == ListName::Previous ? "PreviousFieldNames"
                                   : "CurrentFieldTypes";
}

struct Damage {
  const char* what;
  std::function<void(save::List<save::String>&, const std::string& ownName)> names;
  std::function<void(save::List<save::TypeRef>&, std::size_t ownIndex)> types;
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"null", [](auto& l, const auto&) { l = nullptr; }, [](auto& l, std::size_t) { l = nullptr; }},
      {"empty", [](auto& l, const auto&) { l = save::NewList<save::String>(); },
       [](auto& l, std::size_t) { l = save::NewList<save::TypeRef>(); }},
      {"lacks its own name",
       [](auto& l, const std::string& own) {
         auto copy = save::NewList<save::String>();
         for (const auto& s : *l)
           if (s != own) copy->push_back(s);
         l = copy;
       },
       [](auto& l, std::size_t own) {
         auto copy = std::make_shared<std::vector<save::TypeRef>>(*l);
         copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(own));
         l = copy;
       }},
      {"names unknown fields",
       [](auto& l, const auto&) {
         auto copy = std::make_shared<std::vector<save::String>>(*l);
         copy->push_back(std::string("NoSuchField"));
         copy->push_back(std::nullopt);
         l = copy;
       },
       [](auto& l, std::size_t) {
         auto copy = std::make_shared<std::vector<save::TypeRef>>(*l);
         copy->push_back(eng::TypeRef{"NoSuchType", "Nowhere"});
         copy->push_back(eng::TypeRef{});
         l = copy;
       }},
      {"holds duplicates",
       [](auto& l, const auto&) {
         auto copy = std::make_shared<std::vector<save::String>>(*l);
         copy->insert(copy->end(), l->begin(), l->end());
         l = copy;
       },
       [](auto& l, std::size_t) {
         auto copy = std::make_shared<std::vector<save::TypeRef>>(*l);
         copy->insert(copy->end(), l->begin(), l->end());
         l = copy;
       }},
  };
  return damages;
}

void Apply(const Damage& d, ListName list, BaseData& r) {
  // A record whose constructor does not migrate saves null lists: give it its
  // own lists first, as after one load, so that there is something to damage.
  if (!r.CurrentFieldNames) r.CheckNewFields();
  const auto& names = *r.CurrentFieldNames;
  const auto own = std::find(names.begin(), names.end(), save::String(NameOf(ListName::Types)));
  switch (list) {
    case ListName::Current:
      d.names(r.CurrentFieldNames, NameOf(list));
      break;
    case ListName::Previous:
      r.PreviousFieldNames = std::make_shared<std::vector<save::String>>(*r.CurrentFieldNames);  // unshared
      d.names(r.PreviousFieldNames, NameOf(list));
      break;
    case ListName::Types:
      d.types(r.CurrentFieldTypes, static_cast<std::size_t>(own - names.begin()));
      break;
  }
}

class DamagedFieldListsTest : public SaveRecordsTest {};

TEST_F(DamagedFieldListsTest, EveryRecordKindMigratesEachDamagedListToTheUndamagedGame) {
  const auto reference = eng::nrbf::Serialize(*SavedAndMigrated(*Graph()));
  std::set<std::string> kinds;
  const auto original = Graph();
  const auto records = RecordsOf(*original);
  for (std::size_t k = 0; k < records.size(); ++k) {
    kinds.insert(records[k].record->RecordClass().Name());
    for (ListName list : {ListName::Current, ListName::Previous, ListName::Types}) {
      for (const Damage& damage : Damages()) {
        SCOPED_TRACE(records[k].path + " " + NameOf(list) + " " + damage.what);
        auto g = Graph();
        Apply(damage, list, *RecordsOf(*g)[k].record);
        std::shared_ptr<GameData> migrated;
        ASSERT_NO_THROW(migrated = SavedAndMigrated(*g));
        for (const auto& r : RecordsOf(*migrated)) {
          ASSERT_NE(r.record->CurrentFieldNames, nullptr) << r.path;
          EXPECT_EQ(r.record->PreviousFieldNames, r.record->CurrentFieldNames) << r.path;
          EXPECT_EQ(r.record->CurrentFieldTypes->size(), r.record->CurrentFieldNames->size()) << r.path;
        }
        EXPECT_EQ(eng::nrbf::Serialize(*migrated), reference);
      }
    }
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"GameData", "SettingsData", "TimeData", "PrestigeData",
                                          "GameProgressData", "IAPOfferData", "DiceBoardData",
                                          "TycoonOrderData", "FamilyData", "MinisterData", "MapData",
                                          "LandData", "ResourceData", "TutorialData", "MissionData"}));
}

TEST_F(DamagedFieldListsTest, ADamagedListStillLetsTheOtherMissingFieldsTakeTheirDefaults) {
  // The names of an older version that also lost the list's own name.
  auto g = Graph();
  g->Time->TycoonEventRaiseTime = 0;
  g->boardData->currentDice = 0;
  for (BaseData* r : {static_cast<BaseData*>(g->Time.get()), static_cast<BaseData*>(g->boardData.get())}) {
    auto older = save::NewList<save::String>();
    for (const auto& s : *r->CurrentFieldNames)
      if (s != "PreviousFieldNames" && s != "TycoonEventRaiseTime" && s != "currentDice") older->push_back(s);
    r->PreviousFieldNames = older;
  }
  const auto migrated = SavedAndMigrated(*g);
  EXPECT_FLOAT_EQ(migrated->Time->TycoonEventRaiseTime, 120);
  EXPECT_EQ(migrated->boardData->currentDice, -100);
  EXPECT_EQ(migrated->Time->PreviousFieldNames, migrated->Time->CurrentFieldNames);
}

// A record type whose class has no parameterless constructor, held in a
// record field of another one.
class Unmakeable : public BaseData {
 public:
  std::int32_t Count = 0;
  const eng::ClassInfo& RecordClass() const override { return eng::ClassMap<Unmakeable>::Info(); }
  const void* RecordObject() const override { return this; }
};
class Holder : public BaseData {
 public:
  save::Ptr<Unmakeable> Inner;
  std::int32_t Count = 0;
  const eng::ClassInfo& RecordClass() const override { return eng::ClassMap<Holder>::Info(); }
  const void* RecordObject() const override { return this; }
};

}  // namespace

template <>
struct eng::ClassMapOf<Unmakeable> {
  static void Describe(eng::ClassMap<Unmakeable>& m) {
    m.Type("Unmakeable").Base<BaseData>().NoParameterlessConstructor();
    m.Field("Count", &Unmakeable::Count);
  }
};
template <>
struct eng::ClassMapOf<Holder> {
  static void Describe(eng::ClassMap<Holder>& m) {
    m.Type("Holder").Base<BaseData>();
    m.Field("Inner", &Holder::Inner);
    m.Field("Count", &Holder::Count);
  }
};

namespace {

TEST_F(DamagedFieldListsTest, ADefaultThatCannotBeMadeNamesTheRecordAndField) {
  eng::testing::TestWorld w;
  Unmakeable alone;
  alone.PreviousFieldNames = save::NewList<save::String>();
  alone.PreviousFieldNames->push_back(std::string("CurrentFieldNames"));
  try {
    alone.CheckNewFields();
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Unmakeable.Count"), std::string::npos) << e.what();
  }

  // Inside another record the failure is logged and that record's walk goes on.
  Holder holder;
  holder.Inner = std::make_shared<Unmakeable>();
  holder.Inner->PreviousFieldNames = alone.PreviousFieldNames;
  holder.PreviousFieldNames = save::NewList<save::String>();
  holder.PreviousFieldNames->push_back(std::string("Inner"));
  holder.Count = 9;
  ASSERT_NO_THROW(holder.CheckNewFields());
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "Holder.Inner")) << w.Logs().Dump();
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "Unmakeable.Count"));
  EXPECT_EQ(holder.Count, 0);  // missing from the holder's names: its default
  EXPECT_EQ(holder.PreviousFieldNames, holder.CurrentFieldNames);
}

}  // namespace
