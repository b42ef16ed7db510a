/*
 * Gives the serializer tests one object graph to write, read and dump. The structs hold the data,
 * and the ClassMapOf and EnumOf specializations after them tie each type to its name in the stream
 * and each member to its field name. ModelRoot is the root from which the other records are
 * reached. Sharing, cycles and nulls are expressed through shared, weak and optional members, so
 * the tests can check object identity as well as values.
 */
#pragma once
// A small model that uses every member kind the save codec supports. It is
// mirrored field for field by Mirror.cs (compiled with mcs in the interop
// tests). Being test-only, it describes its field tables inline in the header
// (the game's records declare theirs in the header and describe them at the
// bottom of the source file; see engine/serial/ClassMap.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"
#include "engine/time/DateTime.h"

namespace nrbftest {

// One enum is 32 bits wide and the other a single byte, so the codec has to respect the underlying
// type.
enum class KingdomFamily : std::int32_t { None = 0, Red = 1, Blue = 2, Green = 3 };
enum class LandLevel : std::uint8_t { Village = 0, Town = 1, City = 2 };

// Base of the records: three field lists, saved after each record's own fields.
struct BaseData {
  // Held by shared pointer because the current and the previous list may be one and the same
  // object, which the tests check after reading.
  std::shared_ptr<std::vector<std::string>> CurrentFieldNames;
  std::shared_ptr<std::vector<std::string>> PreviousFieldNames;
  std::shared_ptr<std::vector<eng::TypeRef>> CurrentFieldTypes;
};

// Needed because the two types refer to each other: NodeData names LandData before it is defined.
struct LandData;

// Plain class (not a record); a node and its land refer to each other.
struct NodeData {
  std::int32_t Index = 0;
  std::string Name;
  std::weak_ptr<LandData> Land;  // back reference: the model's land list owns the land
};

struct LandData : BaseData {
  std::int32_t Id = 0;
  LandLevel Level = LandLevel::Village;
  KingdomFamily Owner = KingdomFamily::None;
  eng::Decimal Gold;
  std::optional<std::string> Title;
  // The owning direction of the cycle. With a shared pointer on both sides, a land and its node
  // would keep each other alive.
  std::shared_ptr<NodeData> Node;
};

struct Vector3DataType {
  float X = 0, Y = 0, Z = 0;
};

// Interface-typed dictionary values: the file names the runtime class.
struct IInventoryItem {
  // Items are owned through pointers to the interface, so the destructor has to be virtual.
  virtual ~IInventoryItem() = default;
  virtual std::int32_t Amount() const = 0;
};
struct InventoryItem : IInventoryItem {
  std::string ItemId;
  std::int32_t Count = 0;
  std::int32_t Amount() const override { return Count; }
};

struct TimeData : BaseData {
  // This default and the 120 below are not zero, so a test can tell a field left at zero by the
  // reader from one set by the constructor.
  eng::DateTime CurrentDate = eng::DateTime(600, 1, 1);
  float TreeTime = 0;
  float TycoonEventRaiseTime = 120;
  bool IsMoneyCounterActive = false;
};

struct ModelRoot : BaseData {
  std::int32_t LevelNumber = 0;
  std::int64_t LongValue = 0;
  std::uint8_t ByteValue = 0;
  float FloatValue = 0;
  double DoubleValue = 0;
  bool Flag = false;
  eng::Decimal Money;
  eng::DateTime LocalDate;
  eng::DateTime UtcDate;
  std::optional<std::string> Title;
  // An optional can hold null, which is a different value from the empty text that a plain string
  // such as Empty can hold.
  std::optional<std::string> Missing;
  std::string Empty;
  KingdomFamily Family = KingdomFamily::None;
  LandLevel Level = LandLevel::Village;
  std::shared_ptr<TimeData> Time;
  std::shared_ptr<TimeData> NoTime;
  std::shared_ptr<Vector3DataType> Offset;
  // A std::vector stands for a .NET List, with its own _items and _size record, while NetArray
  // stands for a bare array. Lands also owns the lands that the nodes refer to weakly.
  std::vector<std::shared_ptr<LandData>> Lands;
  eng::NetArray<std::shared_ptr<NodeData>> Nodes;
  std::vector<std::int32_t> Numbers;
  std::vector<float> Floats;
  eng::NetArray<std::int32_t> IntArray;
  eng::NetArray<bool> Flags;
  eng::NetArray<std::optional<std::string>> Names;
  std::vector<eng::TypeRef> Types;
  // Two members of one type, so that a test can give them separate empty lists and see that they
  // stay separate.
  std::shared_ptr<std::vector<std::string>> EmptyA;
  std::shared_ptr<std::vector<std::string>> EmptyB;
  // The dictionaries vary the key (text, number, enum) and the value (number, decimal, text that
  // may be null, object behind an interface).
  eng::NetDictionary<std::string, std::int32_t> IntegerValues;
  eng::NetDictionary<std::string, eng::Decimal> DecimalValues;
  eng::NetDictionary<std::int32_t, std::optional<std::string>> ByNumber;
  eng::NetDictionary<KingdomFamily, std::int32_t> ByFamily;
  eng::NetDictionary<std::int32_t, std::shared_ptr<IInventoryItem>> Items;
};

}  // namespace nrbftest

// An enum has no field table, so this supplies just its .NET type name.
template <>
struct eng::EnumOf<nrbftest::KingdomFamily> {
  static constexpr const char* kName = "KingdomFamily";
};
template <>
struct eng::EnumOf<nrbftest::LandLevel> {
  static constexpr const char* kName = "LandLevel";
};

template <>
struct eng::ClassMapOf<nrbftest::BaseData> {
  static void Describe(ClassMap<nrbftest::BaseData>& m) {
    using T = nrbftest::BaseData;
    m.Type("BaseData", kGameAssembly);
    m.Field("CurrentFieldNames", &T::CurrentFieldNames);
    m.Field("PreviousFieldNames", &T::PreviousFieldNames);
    m.Field("CurrentFieldTypes", &T::CurrentFieldTypes);
  }
};

template <>
struct eng::ClassMapOf<nrbftest::NodeData> {
  static void Describe(ClassMap<nrbftest::NodeData>& m) {
    using T = nrbftest::NodeData;
    m.Type("NodeData");
    m.Field("Index", &T::Index);
    m.Field("Name", &T::Name);
    m.Field("Land", &T::Land);
  }
};

template <>
struct eng::ClassMapOf<nrbftest::LandData> {
  static void Describe(ClassMap<nrbftest::LandData>& m) {
    using T = nrbftest::LandData;
    // Base brings in the three lists of BaseData, so they are not repeated here and a change to
    // that table reaches each record built on it.
    m.Type("LandData").Base<nrbftest::BaseData>();
    m.Field("Id", &T::Id);
    m.Field("Level", &T::Level);
    m.Field("Owner", &T::Owner);
    m.Field("Gold", &T::Gold);
    m.Field("Title", &T::Title);
    m.Field("Node", &T::Node);
  }
};

template <>
struct eng::ClassMapOf<nrbftest::Vector3DataType> {
  static void Describe(ClassMap<nrbftest::Vector3DataType>& m) {
    using T = nrbftest::Vector3DataType;
    m.Type("Vector3DataType");
    m.Field("X", &T::X);
    m.Field("Y", &T::Y);
    m.Field("Z", &T::Z);
  }
};

template <>
struct eng::ClassMapOf<nrbftest::IInventoryItem> {
  static void Describe(ClassMap<nrbftest::IInventoryItem>& m) {
    // An interface has no fields to save. Derived registers the class that may stand behind the
    // pointer, so a runtime class can be matched to a C++ type; another implementation would need
    // its own entry.
    m.Type("Inventory.IInventoryItem").Derived<nrbftest::InventoryItem>();
  }
};

template <>
struct eng::ClassMapOf<nrbftest::InventoryItem> {
  static void Describe(ClassMap<nrbftest::InventoryItem>& m) {
    using T = nrbftest::InventoryItem;
    // This name, not that of the interface, identifies the object stored as a dictionary value.
    m.Type("Inventory.InventoryItem");
    m.Field("ItemId", &T::ItemId);
    m.Field("Count", &T::Count);
  }
};

template <>
struct eng::ClassMapOf<nrbftest::TimeData> {
  static void Describe(ClassMap<nrbftest::TimeData>& m) {
    using T = nrbftest::TimeData;
    m.Type("TimeData", kGameAssembly).Base<nrbftest::BaseData>();
    m.Field("CurrentDate", &T::CurrentDate);
    m.StaticName("OnNewYear");  // public static event: named by the migration, not saved
    m.Field("TreeTime", &T::TreeTime);
    m.Field("TycoonEventRaiseTime", &T::TycoonEventRaiseTime);
    m.Field("IsMoneyCounterActive", &T::IsMoneyCounterActive);
  }
};

template <>
struct eng::ClassMapOf<nrbftest::ModelRoot> {
  static void Describe(ClassMap<nrbftest::ModelRoot>& m) {
    using T = nrbftest::ModelRoot;
    // Names and types must stay in step with Mirror.cs, because the interop tests compare the
    // dumps of both sides as text. A member added to the struct alone would not be saved until it
    // gets a line here.
    m.Type("ModelRoot").Base<nrbftest::BaseData>();
    m.Field("LevelNumber", &T::LevelNumber);
    m.Field("LongValue", &T::LongValue);
    m.Field("ByteValue", &T::ByteValue);
    m.Field("FloatValue", &T::FloatValue);
    m.Field("DoubleValue", &T::DoubleValue);
    m.Field("Flag", &T::Flag);
    m.Field("Money", &T::Money);
    m.Field("LocalDate", &T::LocalDate);
    m.Field("UtcDate", &T::UtcDate);
    m.Field("Title", &T::Title);
    m.Field("Missing", &T::Missing);
    m.Field("Empty", &T::Empty);
    m.Field("Family", &T::Family);
    m.Field("Level", &T::Level);
    m.Field("Time", &T::Time);
    m.Field("NoTime", &T::NoTime);
    m.Field("Offset", &T::Offset);
    m.Field("Lands", &T::Lands);
    m.Field("Nodes", &T::Nodes);
    m.Field("Numbers", &T::Numbers);
    m.Field("Floats", &T::Floats);
    m.Field("IntArray", &T::IntArray);
    m.Field("Flags", &T::Flags);
    m.Field("Names", &T::Names);
    m.Field("Types", &T::Types);
    m.Field("EmptyA", &T::EmptyA);
    m.Field("EmptyB", &T::EmptyB);
    m.Field("IntegerValues", &T::IntegerValues);
    m.Field("DecimalValues", &T::DecimalValues);
    m.Field("ByNumber", &T::ByNumber);
    m.Field("ByFamily", &T::ByFamily);
    m.Field("Items", &T::Items);
  }
};
