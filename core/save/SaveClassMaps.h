/*
 * Declares the specializations through which the serializer learns how a saved class or enum is
 * described. For a record, eng::ClassMapOf<T>::Describe receives a ClassMap<T> and fills it with
 * the type name, base and fields; its body is defined out of line, as SettingsData's is next to
 * that record's constructor. For an enum, eng::EnumOf<E> holds just a name, so nothing has to run.
 */
#pragma once
// The field tables of every saved class: .NET class names and field names in
// declaration order, which are the save file's format. Include this header
// wherever a save graph is written, read or dumped.
#include "engine/serial/ClassMap.h"

// Incomplete types are enough here: the specializations use the classes as template arguments and
// in reference parameters, and neither needs a size or members. Code that touches a field must
// also include the record's own header.
class BaseData;
class GameData;
class SettingsData;
class TimeData;
class PrestigeData;
class GameProgressData;
class IAPOfferData;
class DiceBoardData;
class TycoonOrderData;
class FamilyData;
class NodeData;
class CharacterData;
class CharacterStat;
class CharacterResourceData;
class Job;
class MinisterData;
class MapData;
class LandData;
class BuildingHealthData;
class ResourceData;
class TutorialData;
class MissionData;
class MissionHolder;
class MissionTimeHolder;
class ContainerMissionData;
class YarvDateTime;
class Vector2DataType;
class Vector3DataType;
class QuaternionDataType;
// An enum can be declared ahead of its values because its underlying type is fixed. That type has
// to match the full definition; a different one is a compile error where both are seen.
enum class KingdomFamily : std::int32_t;
enum class LandType : std::int32_t;
// One byte, unlike the four-byte enums around it, so it can hold 0 to 255 and nothing negative.
enum class LandLevel : std::uint8_t;
enum class OrderState : std::int32_t;
enum class MissionState : std::int32_t;

// An explicit specialization has to be declared before the first use that would instantiate the
// primary template for the same type. A newly saved class needs a declaration like this and one
// Describe body; a Describe that is used but not defined fails at link time.
template <>
struct eng::ClassMapOf<BaseData> {
  static void Describe(eng::ClassMap<BaseData>& m);
};
template <>
struct eng::ClassMapOf<GameData> {
  static void Describe(eng::ClassMap<GameData>& m);
};
template <>
struct eng::ClassMapOf<SettingsData> {
  static void Describe(eng::ClassMap<SettingsData>& m);
};
template <>
struct eng::ClassMapOf<TimeData> {
  static void Describe(eng::ClassMap<TimeData>& m);
};
template <>
struct eng::ClassMapOf<PrestigeData> {
  static void Describe(eng::ClassMap<PrestigeData>& m);
};
template <>
struct eng::ClassMapOf<GameProgressData> {
  static void Describe(eng::ClassMap<GameProgressData>& m);
};
template <>
struct eng::ClassMapOf<IAPOfferData> {
  static void Describe(eng::ClassMap<IAPOfferData>& m);
};
template <>
struct eng::ClassMapOf<DiceBoardData> {
  static void Describe(eng::ClassMap<DiceBoardData>& m);
};
template <>
struct eng::ClassMapOf<TycoonOrderData> {
  static void Describe(eng::ClassMap<TycoonOrderData>& m);
};
template <>
struct eng::ClassMapOf<FamilyData> {
  static void Describe(eng::ClassMap<FamilyData>& m);
};
template <>
struct eng::ClassMapOf<NodeData> {
  static void Describe(eng::ClassMap<NodeData>& m);
};
template <>
struct eng::ClassMapOf<CharacterData> {
  static void Describe(eng::ClassMap<CharacterData>& m);
};
template <>
struct eng::ClassMapOf<CharacterStat> {
  static void Describe(eng::ClassMap<CharacterStat>& m);
};
template <>
struct eng::ClassMapOf<CharacterResourceData> {
  static void Describe(eng::ClassMap<CharacterResourceData>& m);
};
template <>
struct eng::ClassMapOf<Job> {
  static void Describe(eng::ClassMap<Job>& m);
};
template <>
struct eng::ClassMapOf<MinisterData> {
  static void Describe(eng::ClassMap<MinisterData>& m);
};
template <>
struct eng::ClassMapOf<MapData> {
  static void Describe(eng::ClassMap<MapData>& m);
};
template <>
struct eng::ClassMapOf<LandData> {
  static void Describe(eng::ClassMap<LandData>& m);
};
template <>
struct eng::ClassMapOf<BuildingHealthData> {
  static void Describe(eng::ClassMap<BuildingHealthData>& m);
};
template <>
struct eng::ClassMapOf<ResourceData> {
  static void Describe(eng::ClassMap<ResourceData>& m);
};
template <>
struct eng::ClassMapOf<TutorialData> {
  static void Describe(eng::ClassMap<TutorialData>& m);
};
template <>
struct eng::ClassMapOf<MissionData> {
  static void Describe(eng::ClassMap<MissionData>& m);
};
template <>
struct eng::ClassMapOf<MissionHolder> {
  static void Describe(eng::ClassMap<MissionHolder>& m);
};
template <>
struct eng::ClassMapOf<MissionTimeHolder> {
  static void Describe(eng::ClassMap<MissionTimeHolder>& m);
};
template <>
struct eng::ClassMapOf<ContainerMissionData> {
  static void Describe(eng::ClassMap<ContainerMissionData>& m);
};
template <>
struct eng::ClassMapOf<YarvDateTime> {
  static void Describe(eng::ClassMap<YarvDateTime>& m);
};
template <>
struct eng::ClassMapOf<Vector2DataType> {
  static void Describe(eng::ClassMap<Vector2DataType>& m);
};
template <>
struct eng::ClassMapOf<Vector3DataType> {
  static void Describe(eng::ClassMap<Vector3DataType>& m);
};
template <>
struct eng::ClassMapOf<QuaternionDataType> {
  static void Describe(eng::ClassMap<QuaternionDataType>& m);
};

// The name is a constexpr member, complete in the header, so an enum needs no Describe body in a
// source file. The text is separate from the C++ identifier: renaming the enum leaves it as it was
// until kName is changed too.
template <>
struct eng::EnumOf<KingdomFamily> {
  static constexpr const char* kName = "KingdomFamily";
};
template <>
struct eng::EnumOf<LandType> {
  static constexpr const char* kName = "LandType";
};
template <>
struct eng::EnumOf<LandLevel> {
  static constexpr const char* kName = "LandLevel";
};
template <>
struct eng::EnumOf<OrderState> {
  static constexpr const char* kName = "OrderState";
};
template <>
struct eng::EnumOf<MissionState> {
  static constexpr const char* kName = "MissionState";
};
