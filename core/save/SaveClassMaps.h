#pragma once
// The field tables of every saved class: .NET class names and field names in
// declaration order, which are the save file's format. Include this header
// wherever a save graph is written, read or dumped.
#include "engine/serial/ClassMap.h"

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
enum class KingdomFamily : std::int32_t;
enum class LandType : std::int32_t;
enum class LandLevel : std::uint8_t;
enum class OrderState : std::int32_t;
enum class MissionState : std::int32_t;

#define KINGDOM_SAVE_CLASS(T)                  \
  template <>                                  \
  struct eng::ClassMapOf<T> {                  \
    static void Describe(eng::ClassMap<T>& m); \
  };
KINGDOM_SAVE_CLASS(BaseData)
KINGDOM_SAVE_CLASS(GameData)
KINGDOM_SAVE_CLASS(SettingsData)
KINGDOM_SAVE_CLASS(TimeData)
KINGDOM_SAVE_CLASS(PrestigeData)
KINGDOM_SAVE_CLASS(GameProgressData)
KINGDOM_SAVE_CLASS(IAPOfferData)
KINGDOM_SAVE_CLASS(DiceBoardData)
KINGDOM_SAVE_CLASS(TycoonOrderData)
KINGDOM_SAVE_CLASS(FamilyData)
KINGDOM_SAVE_CLASS(NodeData)
KINGDOM_SAVE_CLASS(CharacterData)
KINGDOM_SAVE_CLASS(CharacterStat)
KINGDOM_SAVE_CLASS(CharacterResourceData)
KINGDOM_SAVE_CLASS(Job)
KINGDOM_SAVE_CLASS(MinisterData)
KINGDOM_SAVE_CLASS(MapData)
KINGDOM_SAVE_CLASS(LandData)
KINGDOM_SAVE_CLASS(BuildingHealthData)
KINGDOM_SAVE_CLASS(ResourceData)
KINGDOM_SAVE_CLASS(TutorialData)
KINGDOM_SAVE_CLASS(MissionData)
KINGDOM_SAVE_CLASS(MissionHolder)
KINGDOM_SAVE_CLASS(MissionTimeHolder)
KINGDOM_SAVE_CLASS(ContainerMissionData)
KINGDOM_SAVE_CLASS(YarvDateTime)
KINGDOM_SAVE_CLASS(Vector2DataType)
KINGDOM_SAVE_CLASS(Vector3DataType)
KINGDOM_SAVE_CLASS(QuaternionDataType)
#undef KINGDOM_SAVE_CLASS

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
