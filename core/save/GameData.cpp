#include "core/save/GameData.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/save/SaveClassMaps.h"
#include "core/state/GameStateQuery.h"
#include "engine/core/Saturating.h"

namespace {

template <class V>
save::Dict<std::string, V>& Ensure(save::Dict<std::string, V>& dict) {
  // A save read from a damaged file may lack a dictionary: start an empty one.
  if (!dict) dict = save::NewDict<std::string, V>();
  return dict;
}

template <class V>
V* Find(const save::Dict<std::string, V>& dict, std::string_view key) {
  if (!dict) return nullptr;
  for (auto& entry : *dict) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

template <class V>
V GetOrAdd(save::Dict<std::string, V>& dict, std::string_view key, V defaultValue) {
  if (V* v = Find(dict, key)) return *v;
  Ensure(dict)->emplace_back(std::string(key), defaultValue);
  return defaultValue;
}

template <class V>
void Set(save::Dict<std::string, V>& dict, std::string_view key, V value) {
  if (V* v = Find(dict, key)) {
    *v = std::move(value);
    return;
  }
  Ensure(dict)->emplace_back(std::string(key), std::move(value));
}

}  // namespace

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
  Map = save::New<MapData>();
  // A new map enters its first stage (before any listener exists in a normal start).
  Map->SetCurrentLandLevel(LandLevel::Level1);
  Resource = save::New<ResourceData>();
  Tutorial = save::New<TutorialData>();
  Mission = save::New<MissionData>();
  StoneOrder = save::New<TycoonOrderData>();
  FoodOrder = save::New<TycoonOrderData>();
  boardData = save::New<DiceBoardData>();
  purchaseOfferData = save::New<IAPOfferData>();
  newbieOfferData = save::New<IAPOfferData>();
  progressData = save::New<GameProgressData>();
}

GameData::~GameData() {
  // Walk every member and land that the graph reaches, then cut the links from
  // lands to members: that breaks every member <-> land cycle.
  std::vector<save::Ptr<NodeData>> nodes;
  std::vector<save::Ptr<LandData>> lands;
  std::unordered_set<const void*> seen;
  auto addNode = [&](const save::Ptr<NodeData>& n) {
    if (n && seen.insert(n.get()).second) nodes.push_back(n);
  };
  auto addLand = [&](const save::Ptr<LandData>& l) {
    if (l && seen.insert(l.get()).second) lands.push_back(l);
  };
  if (Family && Family->Nodes)
    for (const auto& n : *Family->Nodes) addNode(n);
  if (Minister)
    for (const auto* post : {&Minister->Economy, &Minister->Military, &Minister->Interior,
                             &Minister->Diplomacy, &Minister->Religion})
      addNode(*post);
  if (Map) {
    for (const auto* list : {&Map->LandList, &Map->OwnedLandList})
      if (*list)
        for (const auto& l : **list) addLand(l);
    if (Map->LandArray)
      for (const auto& l : *Map->LandArray) addLand(l);
    if (Map->LandOwnerArray)
      for (const auto& n : *Map->LandOwnerArray) addNode(n);
    for (const auto* slot :
         {&Map->Land_1,  &Map->Land_2,  &Map->Land_3,  &Map->Land_4,  &Map->Land_5,  &Map->Land_6,
          &Map->Land_7,  &Map->Land_8,  &Map->Land_9,  &Map->Land_10, &Map->Land_11, &Map->Land_12,
          &Map->Land_13, &Map->Land_14, &Map->Land_15, &Map->Land_16, &Map->Land_17, &Map->Land_18,
          &Map->Land_19, &Map->Land_20, &Map->Land_21, &Map->Land_22, &Map->Land_23, &Map->Land_24,
          &Map->Land_25, &Map->Land_26, &Map->Land_27, &Map->Land_28, &Map->Land_29, &Map->Land_30,
          &Map->Land_31, &Map->Land_32, &Map->Land_33, &Map->Land_34, &Map->Land_35, &Map->Land_36,
          &Map->Land_37, &Map->Land_38, &Map->Land_39})
      addLand(*slot);
  }
  for (std::size_t ni = 0, li = 0; ni < nodes.size() || li < lands.size();) {
    if (ni < nodes.size()) {
      addLand(nodes[ni++]->AssignedLand);
    } else {
      const auto& land = lands[li++];
      addNode(land->LandOwner);
      if (land->LandPeopleList)
        for (const auto& n : *land->LandPeopleList) addNode(n);
    }
  }
  for (const auto& land : lands) {
    land->LandOwner.reset();
    land->LandPeopleList.reset();
  }
}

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
    case GameStateQuery::View::Other:
      break;
  }
  if (ActionCount % 5 == 0) {
    BalanceRatio += 0.125f;
    if (Tutorial && Tutorial->IsMapActive) DiplomacyBalanceRatio += 0.125f;
  }
}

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
save::Ptr<YarvDateTime> GameData::GetTime(std::string_view key, save::Ptr<YarvDateTime> defaultValue) {
  return GetOrAdd(TimeValues, key, std::move(defaultValue));
}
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
void GameData::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool GameData::HasKeyExist(std::string_view key) const {
  return Find(IntegerValues, key) || Find(LongValues, key) || Find(FloatValues, key) ||
         Find(DoubleValues, key) || Find(DecimalValues, key) || Find(StringValues, key) ||
         Find(TimeValues, key);
}

const eng::ClassInfo& GameData::RecordClass() const {
  return eng::ClassMap<GameData>::Info();
}
