/*
 * Builds two object graphs in memory, both rooted in a ModelRoot. Each builder stamps records with
 * the field lists that their class map reports, then adds lands and nodes that point at each
 * other. The values are fixed or derived from a loop index, so two calls give the same content in
 * separate objects. The functions are inline so that more than one source file can include the
 * header.
 */
#pragma once
// Fixture graphs of the test model: one small graph that uses every member
// kind (shared members, cycles, nulls, special floats, decimals with scale,
// Local and Utc dates, non-ASCII text), and a realistic one of save size.
#include <cmath>
#include <limits>
#include <memory>

#include "tests/engine/serial/nrbf/TestModel.h"

namespace nrbftest {

// Keeps the order of PublicFields, statics included. StampFieldLists takes the names in the same
// order, so entry i of the types belongs to entry i of the names.
inline std::shared_ptr<std::vector<eng::TypeRef>> FieldTypesOf(const eng::ClassInfo& cls) {
  auto types = std::make_shared<std::vector<eng::TypeRef>>();
  for (const auto& f : cls.PublicFields()) types->push_back(f.type);
  return types;
}

// The record is seen here only as a BaseData, so cls has to be the map of its real class;
// otherwise the lists would describe the wrong fields.
inline void StampFieldLists(BaseData& r, const eng::ClassInfo& cls) {
  r.CurrentFieldNames = std::make_shared<std::vector<std::string>>();
  for (const auto& f : cls.PublicFields()) r.CurrentFieldNames->push_back(f.name);
  r.PreviousFieldNames = r.CurrentFieldNames;  // one shared list, as after a migration
  r.CurrentFieldTypes = FieldTypesOf(cls);
}

inline std::shared_ptr<ModelRoot> MakeFixture() {
  auto root = std::make_shared<ModelRoot>();
  StampFieldLists(*root, eng::ClassMap<ModelRoot>::Info());
  root->LevelNumber = 7;
  // Lies below the 32-bit range, so a value cut to 32 bits would show.
  root->LongValue = -1234567890123;
  // Above 127, so a byte read as signed would come back as -56.
  root->ByteValue = 200;
  // Negative zero compares equal to 0, so only the sign bit or the raw bytes can tell whether it
  // was kept.
  root->FloatValue = -0.0f;
  // NaN is unequal even to itself, so == cannot confirm this field.
  root->DoubleValue = std::numeric_limits<double>::quiet_NaN();
  root->Flag = true;
  // A .NET decimal keeps its scale, so the two trailing zeros are part of the value: 12345600 with
  // scale 4.
  root->Money = *eng::Decimal::Parse("1234.5600");
  root->LocalDate = eng::DateTime(2024, 3, 5, 7, 4, 9, eng::DateTimeKind::Local);
  root->UtcDate = eng::DateTime(2023, 12, 31, 23, 59, 59, eng::DateTimeKind::Utc);
  root->Title = "Königreich «Ærø» 王国";
  root->Empty = "";
  root->Family = KingdomFamily::Blue;
  root->Level = LandLevel::City;
  root->Time = std::make_shared<TimeData>();
  StampFieldLists(*root->Time, eng::ClassMap<TimeData>::Info());
  root->Time->TreeTime = 12.5f;
  root->Offset = std::make_shared<Vector3DataType>(
      Vector3DataType{1.f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()});
  for (int i = 0; i < 3; ++i) {
    auto land = std::make_shared<LandData>();
    land->Id = 10 + i;
    land->Level = static_cast<LandLevel>(i);
    land->Owner = static_cast<KingdomFamily>(i + 1);
    // The amounts are a negative one with a trailing zero, the smallest positive .NET decimal and
    // the largest one, 2^96 - 1.
    land->Gold = *eng::Decimal::Parse(i == 0   ? "-1.50"
                                      : i == 1 ? "0.0000000000000000000000000001"
                                               : "79228162514264337593543950335");
    // Land 1 gets no title, so the graph has lands with and without one.
    if (i != 1) land->Title = "Land " + std::to_string(i);
    auto node = std::make_shared<NodeData>();
    node->Index = i;
    node->Name = "N" + std::to_string(i);
    node->Land = land;  // cycle: node <-> land
    land->Node = node;
    root->Lands.push_back(land);
    root->Nodes.push_back(node);
  }
  // With the next line Nodes has five entries for three objects: nodes 0, 1, 2, a null and node 0
  // again.
  root->Nodes.push_back(nullptr);
  root->Nodes.push_back(root->Nodes[0]);  // same node twice
  root->Numbers = {1, -2, 3};
  root->Floats = {std::numeric_limits<float>::quiet_NaN(), -0.0f, std::numeric_limits<float>::infinity(),
                  1.5f};
  root->IntArray = {5, 6};
  root->Flags = {true, false, true};
  root->Names = {std::string("a"), std::nullopt, std::string("ü")};
  // System.Int32 appears twice, built separately each time, and the last entry is a null type.
  root->Types = {eng::TypeRef{"System.Int32", eng::AssemblyFullName(eng::kCoreAssembly)},
                 eng::TypeRef{"LandData", eng::AssemblyFullName(eng::kGameAssembly)},
                 eng::TypeRef{"System.Int32", eng::AssemblyFullName(eng::kCoreAssembly)}, eng::TypeRef{}};
  // Two lists with equal content but separate identity, the opposite of Items below, where two
  // keys hold one object.
  root->EmptyA = std::make_shared<std::vector<std::string>>();
  root->EmptyB = std::make_shared<std::vector<std::string>>();
  // The keys are not in alphabetical order, so a container that sorted them would change the order
  // of the entries.
  root->IntegerValues = {{"zeta", 1}, {"alpha", 2}, {"Ωmega", 3}};
  root->ByNumber = {{3, "three"}, {-1, std::nullopt}};
  root->ByFamily = {{KingdomFamily::Green, 30}, {KingdomFamily::Red, 10}};
  auto item = std::make_shared<InventoryItem>();
  item->ItemId = "sword";
  item->Count = 2;
  root->Items = {{1, item}, {2, item}};
  return root;
}

// About the size of a real save (190 KB as .NET writes it): lands with their
// nodes and field lists, 200 typed keys, mission-row strings and counters.
inline std::shared_ptr<ModelRoot> MakeRealistic() {
  auto root = std::make_shared<ModelRoot>();
  StampFieldLists(*root, eng::ClassMap<ModelRoot>::Info());
  root->Time = std::make_shared<TimeData>();
  StampFieldLists(*root->Time, eng::ClassMap<TimeData>::Info());
  for (int i = 0; i < 250; ++i) {
    auto land = std::make_shared<LandData>();
    // Each land gets lists of its own with the same names, so equal strings recur in 250 records.
    StampFieldLists(*land, eng::ClassMap<LandData>::Info());
    land->Id = i;
    land->Level = static_cast<LandLevel>(i % 3);
    // The remainder also gives owner 0, which the lands of MakeFixture, with owners 1 to 3, leave
    // out.
    land->Owner = static_cast<KingdomFamily>(i % 4);
    land->Gold = eng::Decimal::FromInt64(i * 1000);
    land->Title = "DERADUR";
    auto node = std::make_shared<NodeData>();
    node->Index = i;
    node->Name = "Node " + std::to_string(i);
    node->Land = land;
    land->Node = node;
    root->Lands.push_back(land);
    root->Nodes.push_back(node);
  }
  for (int i = 0; i < 200; ++i) root->IntegerValues.emplace_back("Key_" + std::to_string(i), i);
  for (int i = 0; i < 20; ++i)
    root->DecimalValues.emplace_back("Dec_" + std::to_string(i), eng::Decimal::FromInt64(i));
  for (int i = 0; i < 500; ++i) root->Numbers.push_back(i * 7);
  // These 1200 strings all differ, while the lands above repeat a single title.
  for (int i = 0; i < 1200; ++i) root->Names.push_back("Mission row " + std::to_string(i));
  // Multiples of 0.25 are exact in binary, so no rounding creeps in; the last value is 499.75.
  for (int i = 0; i < 2000; ++i) root->Floats.push_back(static_cast<float>(i) * 0.25f);
  return root;
}

}  // namespace nrbftest
