/*
 * Builds the root save record, counts prepared cards against the open view and serves a key-value
 * store split by value type. The typed getters and setters are thin wrappers over four templates,
 * which scan a list of pairs and create a missing dictionary on the first write. A getter is also
 * a write: reading an unknown key puts its default into the save. The sub-records form a graph
 * with cycles, which the destructor has to cut. The table at the end binds the members to the
 * names in the save file.
 */
#include "core/save/GameData.h"

#include <algorithm>

#include "core/state/GameStateQuery.h"
#include "engine/core/Saturating.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/OwnershipCycles.h"
#include "engine/serial/nrbf/Codec.h"

namespace {

// Returns the caller's own dictionary, not a copy, so that an entry appended to the result lands
// in the record.
template <class V>
save::Dict<std::string, V>& Ensure(save::Dict<std::string, V>& dict) {
  // A save read from a damaged file may lack a dictionary: start an empty one.
  if (!dict) dict = save::NewDict<std::string, V>();
  return dict;
}

// Linear scan in insertion order; the first entry with the key wins. The result points into the
// dictionary's storage, so use it before anything is appended, as appending may move the entries.
// A null dictionary counts as empty.
template <class V>
V* Find(const save::Dict<std::string, V>& dict, std::string_view key) {
  if (!dict) return nullptr;
  for (auto& entry : *dict) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

// Looks the key up before appending, which keeps each key unique within its dictionary. With "a"
// absent and default 7, the first call stores and returns 7; a later call with default 9 still
// returns 7.
template <class V>
V GetOrAdd(save::Dict<std::string, V>& dict, std::string_view key, V defaultValue) {
  if (V* v = Find(dict, key)) return *v;
  Ensure(dict)->emplace_back(std::string(key), defaultValue);
  return defaultValue;
}

// Overwrites in place when the key exists, so an entry keeps its position; otherwise appends a new
// one.
template <class V>
void Set(save::Dict<std::string, V>& dict, std::string_view key, V value) {
  if (V* v = Find(dict, key)) {
    *v = std::move(value);
    // Without this return the moved-from value would be appended as a second entry for the key.
    return;
  }
  Ensure(dict)->emplace_back(std::string(key), std::move(value));
}

}  // namespace

// Replaces the zeros of the in-class initialisers where a zero would be wrong: a ratio raised in
// steps has to start from 1.0. The sub-records stay null here, so code that may meet such a record
// checks them before use.
GameData::GameData()
    : ActionLevelStage(1),
      KingCount(1),
      BalanceRatio(1.0f),
      DiplomacyBalanceRatio(1.0f),
      IntegerValues(save::NewDict<std::string, std::int32_t>()),
      LongValues(save::NewDict<std::string, std::int64_t>()),
      FloatValues(save::NewDict<std::string, float>()),
      DoubleValues(save::NewDict<std::string, double>()),
      DecimalValues(save::NewDict<std::string, eng::Decimal>()),
      StringValues(save::NewDict<std::string, save::String>()),
      TimeValues(save::NewDict<std::string, save::Ptr<YarvDateTime>>()) {}

// Delegates to the default constructor first, so the dictionaries and starting ratios are in place
// before the sub-records are added.
GameData::GameData(float freeCameraCameraMoveFactor, float freeCameraMoveFactor,
                   const Vector3DataType& freeCameraPositionOffset, const Vector3DataType& freeCameraAngles,
                   float freeCameraSpeed, const Vector3DataType& targetCameraPosOffset,
                   const Vector3DataType& targetCameraLookOffset, float targetCameraFollowSpeed,
                   float targetCameraLookSpeed)
    : GameData() {
  Settings =
      save::New<SettingsData>(freeCameraCameraMoveFactor, freeCameraMoveFactor, freeCameraPositionOffset,
                              freeCameraAngles, freeCameraSpeed, targetCameraPosOffset,
                              targetCameraLookOffset, targetCameraFollowSpeed, targetCameraLookSpeed);
  FakeLevelNumber = 1;
  Prestige = save::New<PrestigeData>();
  Family = save::New<FamilyData>();
  Time = save::New<TimeData>();
  Minister = save::New<MinisterData>();
  // The map has to exist before its land level is set on the next line.
  Map = save::New<MapData>();
  // A new map enters its first stage (before any listener exists in a normal start).
  Map->SetCurrentLandLevel(LandLevel::Level1);
  Resource = save::New<ResourceData>();
  Tutorial = save::New<TutorialData>();
  Mission = save::New<MissionData>();
  // Two separate objects of one type, so progress on one order does not touch the other. The two
  // offers below work the same way.
  StoneOrder = save::New<TycoonOrderData>();
  FoodOrder = save::New<TycoonOrderData>();
  boardData = save::New<DiceBoardData>();
  purchaseOfferData = save::New<IAPOfferData>();
  newbieOfferData = save::New<IAPOfferData>();
  progressData = save::New<GameProgressData>();
}

GameData::~GameData() {
  // Members and lands point at each other (a member's land, a land's owner and
  // people): cut every such cycle the field tables reach, so that the graph
  // is freed with its root.
  eng::CutOwnershipCycles(eng::ClassMap<GameData>::Info(), this);
}

// The total is raised first, because the check for every fifth card reads the new value.
void GameData::IncreaseActionCount() {
  ActionCount = eng::SaturatingAdd(ActionCount, 1);
  switch (GameStateQuery::CurrentView()) {
    case GameStateQuery::View::Map:
      MapActionCount = eng::SaturatingAdd(MapActionCount, 1);
      break;
    case GameStateQuery::View::Tycoon:
      TycoonActionCount = eng::SaturatingAdd(TycoonActionCount, 1);
      break;
    case GameStateQuery::View::Tree:
      TreeActionCount = eng::SaturatingAdd(TreeActionCount, 1);
      break;
    // Cards shown in another view count in the total alone, so ActionCount can exceed the sum of
    // the three view counters.
    case GameStateQuery::View::Other:
      break;
  }
  // Going from 4 to 5 lifts a ratio of 1.0 to 1.125, and going from 9 to 10 lifts it to 1.25. Once
  // the count stands at its limit, 2147483647, the remainder is 2, so the ratios stop rising as
  // well.
  if (ActionCount % 5 == 0) {
    BalanceRatio += 0.125f;
    // A record without a tutorial leaves the diplomacy ratio unchanged instead of failing.
    if (Tutorial && Tutorial->IsMapActive) DiplomacyBalanceRatio += 0.125f;
  }
}

// Not const, as are the getters below: a read may add an entry, which then belongs to the saved
// data.
std::int32_t GameData::GetInt(std::string_view key, std::int32_t defaultValue) {
  return GetOrAdd(IntegerValues, key, defaultValue);
}
std::int64_t GameData::GetLong(std::string_view key, std::int64_t defaultValue) {
  return GetOrAdd(LongValues, key, defaultValue);
}
float GameData::GetFloat(std::string_view key, float defaultValue) {
  return GetOrAdd(FloatValues, key, defaultValue);
}
double GameData::GetDouble(std::string_view key, double defaultValue) {
  return GetOrAdd(DoubleValues, key, defaultValue);
}
eng::Decimal GameData::GetDecimal(std::string_view key, eng::Decimal defaultValue) {
  return GetOrAdd(DecimalValues, key, defaultValue);
}
save::String GameData::GetString(std::string_view key, save::String defaultValue) {
  return GetOrAdd(StringValues, key, std::move(defaultValue));
}
// On a first read the stored entry and the returned pointer refer to the same time object, so
// changing one through its pointer changes the other.
save::Ptr<YarvDateTime> GameData::GetTime(std::string_view key, save::Ptr<YarvDateTime> defaultValue) {
  return GetOrAdd(TimeValues, key, std::move(defaultValue));
}
// Booleans live among the integers, so a bool and an int under the same key share one entry. A
// missing key with default true stores 1 and returns true; a stored 2 reads as false.
bool GameData::GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void GameData::SetInt(std::string_view key, std::int32_t value) {
  Set(IntegerValues, key, value);
}
void GameData::SetLong(std::string_view key, std::int64_t value) {
  Set(LongValues, key, value);
}
void GameData::SetFloat(std::string_view key, float value) {
  Set(FloatValues, key, value);
}
void GameData::SetDouble(std::string_view key, double value) {
  Set(DoubleValues, key, value);
}
void GameData::SetDecimal(std::string_view key, eng::Decimal value) {
  Set(DecimalValues, key, value);
}
void GameData::SetString(std::string_view key, save::String value) {
  Set(StringValues, key, std::move(value));
}
void GameData::SetTime(std::string_view key, save::Ptr<YarvDateTime> value) {
  Set(TimeValues, key, std::move(value));
}
// Writes the 1 or 0 that GetBool compares against.
void GameData::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

// Looks without adding, unlike the getters. Each dictionary has its own key space, so one key may
// be present under several types, and a hit does not tell which getter would find it. An entry
// counts even when its stored value is null or zero.
bool GameData::HasKeyExist(std::string_view key) const {
  return Find(IntegerValues, key) || Find(LongValues, key) || Find(FloatValues, key) ||
         Find(DoubleValues, key) || Find(DecimalValues, key) || Find(StringValues, key) ||
         Find(TimeValues, key);
}

const eng::ClassInfo& GameData::RecordClass() const {
  return eng::ClassMap<GameData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<GameData>::Describe(eng::ClassMap<GameData>& m) {
  using T = GameData;
  // Links the table to the base record's. The quoted names are the file format: renaming a C++
  // member is harmless while its string stays the same.
  m.Type("GameData").Base<BaseData>();
  m.Field("Settings", &T::Settings);
  m.Field("LevelNumber", &T::LevelNumber);  // number of the loaded level template
  m.Field("ActionCount", &T::ActionCount);  // decision cards shown in all views
  m.Field("TreeActionCount", &T::TreeActionCount);
  m.Field("MapActionCount", &T::MapActionCount);
  m.Field("TycoonActionCount", &T::TycoonActionCount);
  // step in the current card sequence: 1 when a card is prepared
  m.Field("ActionLevelStage", &T::ActionLevelStage);
  m.Field("KingCount", &T::KingCount);  // rulers so far
  m.Field("ChildCount", &T::ChildCount);
  m.Field("MarriageCount", &T::MarriageCount);
  m.Field("LandBought", &T::LandBought);  // free lands taken
  m.Field("LandAttack", &T::LandAttack);  // attacks made or suffered
  m.Field("MinisterAssigned", &T::MinisterAssigned);
  m.Field("MinisterFired", &T::MinisterFired);
  m.Field("BalanceRatio", &T::BalanceRatio);  // economy factor, 1.0 at start, +0.125 every fifth card
  m.Field("DiplomacyBalanceRatio", &T::DiplomacyBalanceRatio);  // the same while the map is active
  m.Field("FakeLevelNumber", &T::FakeLevelNumber);  // level number reported to progression analytics
  m.Field("GameEnded", &T::GameEnded);              // the reign was lost (failed loan, end of a level)
  m.Field("SavedDate", &T::SavedDate);              // never written
  m.Field("Prestige", &T::Prestige);
  m.Field("Family", &T::Family);
  m.Field("Time", &T::Time);
  m.Field("Minister", &T::Minister);
  m.Field("Map", &T::Map);
  m.Field("Resource", &T::Resource);
  m.Field("Tutorial", &T::Tutorial);
  m.Field("Mission", &T::Mission);
  m.Field("StoneOrder", &T::StoneOrder);
  m.Field("FoodOrder", &T::FoodOrder);
  m.Field("boardData", &T::boardData);
  m.Field("purchaseOfferData", &T::purchaseOfferData);
  m.Field("newbieOfferData", &T::newbieOfferData);
  m.Field("progressData", &T::progressData);
  // the typed store: key to value; a first read stores its default
  m.Field("IntegerValues", &T::IntegerValues);
  m.Field("LongValues", &T::LongValues);
  m.Field("FloatValues", &T::FloatValues);
  m.Field("DoubleValues", &T::DoubleValues);
  m.Field("DecimalValues", &T::DecimalValues);
  m.Field("StringValues", &T::StringValues);
  m.Field("TimeValues", &T::TimeValues);
}
