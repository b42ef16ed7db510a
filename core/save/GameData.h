#pragma once
// The root save record: counters and balance ratios, the sub-records and the
// seven typed key-value dictionaries (read with a default that the first read
// also stores).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/BaseData.h"
#include "core/save/DiceBoardData.h"
#include "core/save/FamilyData.h"
#include "core/save/GameProgressData.h"
#include "core/save/IAPOfferData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/save/MissionData.h"
#include "core/save/PrestigeData.h"
#include "core/save/ResourceData.h"
#include "core/save/SaveTypes.h"
#include "core/save/SettingsData.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "core/save/TycoonOrderData.h"
#include "core/save/Vector3DataType.h"
#include "core/save/YarvDateTime.h"
#include "engine/core/Decimal.h"
#include "engine/serial/FieldTypes.h"
#include "engine/time/DateTime.h"

class GameData : public BaseData {
 public:
  save::Ptr<SettingsData> Settings;
  std::int32_t LevelNumber = 0;
  std::int32_t ActionCount = 0;
  std::int32_t TreeActionCount = 0;
  std::int32_t MapActionCount = 0;
  std::int32_t TycoonActionCount = 0;
  std::int32_t ActionLevelStage = 0;
  std::int32_t KingCount = 0;
  std::int32_t ChildCount = 0;
  std::int32_t MarriageCount = 0;
  std::int32_t LandBought = 0;
  std::int32_t LandAttack = 0;
  std::int32_t MinisterAssigned = 0;
  std::int32_t MinisterFired = 0;
  float BalanceRatio = 0;
  float DiplomacyBalanceRatio = 0;
  std::int32_t FakeLevelNumber = 0;
  bool GameEnded = false;
  eng::DateTime SavedDate;
  save::Ptr<PrestigeData> Prestige;
  save::Ptr<FamilyData> Family;
  save::Ptr<TimeData> Time;
  save::Ptr<MinisterData> Minister;
  save::Ptr<MapData> Map;
  save::Ptr<ResourceData> Resource;
  save::Ptr<TutorialData> Tutorial;
  save::Ptr<MissionData> Mission;
  save::Ptr<TycoonOrderData> StoneOrder;
  save::Ptr<TycoonOrderData> FoodOrder;
  save::Ptr<DiceBoardData> boardData;
  save::Ptr<IAPOfferData> purchaseOfferData;
  save::Ptr<IAPOfferData> newbieOfferData;
  save::Ptr<GameProgressData> progressData;
  save::Dict<std::string, std::int32_t> IntegerValues;
  save::Dict<std::string, std::int64_t> LongValues;
  save::Dict<std::string, float> FloatValues;
  save::Dict<std::string, double> DoubleValues;
  save::Dict<std::string, eng::Decimal> DecimalValues;
  save::Dict<std::string, save::String> StringValues;
  save::Dict<std::string, save::Ptr<YarvDateTime>> TimeValues;

  // The migration defaults: ActionLevelStage 1, KingCount 1, both balance
  // ratios 1.0 and the seven empty dictionaries; every sub-record null,
  // FakeLevelNumber 0. No migration.
  GameData();
  // A new game: settings from the nine camera values, every other sub-record
  // new, the counters of a new game. No migration of the root itself.
  GameData(float freeCameraCameraMoveFactor, float freeCameraMoveFactor,
           const Vector3DataType& freeCameraPositionOffset, const Vector3DataType& freeCameraAngles,
           float freeCameraSpeed, const Vector3DataType& targetCameraPosOffset,
           const Vector3DataType& targetCameraLookOffset, float targetCameraFollowSpeed,
           float targetCameraLookSpeed);

  // Members and lands point at each other (a member's land, a land's owner and
  // people); the destructor unlinks them so that the graph is freed.
  ~GameData() override;

  // A decision card was prepared: counts it in ActionCount and the current
  // view's counter; every fifth card raises the balance ratios by 0.125 (the
  // diplomacy ratio only while the map is active). The counters stop at the
  // largest int instead of overflowing.
  void IncreaseActionCount();

  // Typed store: a missing key is added with the default, which is returned.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  double GetDouble(std::string_view key, double defaultValue);
  eng::Decimal GetDecimal(std::string_view key, eng::Decimal defaultValue);
  save::String GetString(std::string_view key, save::String defaultValue);
  save::Ptr<YarvDateTime> GetTime(std::string_view key, save::Ptr<YarvDateTime> defaultValue);
  // GetInt with 1 or 0; true exactly when the stored int is 1.
  bool GetBool(std::string_view key, bool defaultValue);

  void SetInt(std::string_view key, std::int32_t value);
  void SetLong(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetDouble(std::string_view key, double value);
  void SetDecimal(std::string_view key, eng::Decimal value);
  void SetString(std::string_view key, save::String value);
  void SetTime(std::string_view key, save::Ptr<YarvDateTime> value);
  void SetBool(std::string_view key, bool value);

  // True when the key is in any of the seven dictionaries.
  bool HasKeyExist(std::string_view key) const;

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of GameData.cpp.
template <>
struct eng::ClassMapOf<GameData> {
  static void Describe(eng::ClassMap<GameData>& m);
};
