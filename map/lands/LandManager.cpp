/*
 * Builds the world map from its template, keeps the list of its land tiles and answers questions
 * about who owns and borders what. OnStart subscribes to level and pop-up events and creates the
 * map; from then on level changes drive the lock pass, and closed pop-ups can lead to a rival's
 * capture. Captures pick an attacking tile and a weaker neighbour, then leave the change of owner
 * to the tile itself. The queries walk the same tile list, whose references can expire and are
 * therefore tested on each use.
 */
#include "map/lands/LandManager.h"

#include <algorithm>
#include <string>

#include "core/data/ABKeys.h"
#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "core/time/PlayTimeManager.h"
#include "core/time/PopUpQuery.h"
#include "court/actions/ActionManager.h"
#include "court/family/FamilyTreeManager.h"
#include "court/portraits/IconGenerator.h"
#include "court/portraits/NameGenerator.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "map/labels/LandTextHandler.h"

namespace {

// Null until game data with a map is present, so callers test the result before using it.
MapData* LoadedMap() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Map.get() : nullptr;
}

// The record's stage is reached by the map's current level.
bool LevelAllowed(const Land& land) {
  // Without a record or a loaded map the land counts as not reached. With the map at level 1, a
  // level 1 record passes and a level 2 record does not.
  const save::Ptr<LandData> record = land.GetLandData();
  const MapData* map = LoadedMap();
  return record && map && static_cast<int>(record->Level) <= static_cast<int>(map->CurrentLandLevel);
}

bool InMapView() {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->CheckGameState(GameStates::MAP_VIEW);
}

// Returns null for an empty list, because there is no index to draw; callers take that as having
// no candidate.
template <class T>
T* Draw(const std::vector<T*>& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// --- lifecycle ---

void LandManager::OnCreate() {
  Singleton<LandManager>::OnCreate();
  // A duplicate stops here with _subscribedLoad still false, so OnDestroy has no load handler to
  // remove for it.
  if (IsDuplicate()) return;
  ILandManager::Register(*this, *this);
  SaveLoadController::OnGameDataLoaded->Add<&LandManager::OnGameDataLoaded>(this);
  _subscribedLoad = true;
}

void LandManager::OnDestroy() {
  if (_subscribedLoad) SaveLoadController::OnGameDataLoaded->Remove<&LandManager::OnGameDataLoaded>(this);
  // Tracked apart from the load subscription because these handlers are added in OnStart, which
  // may not have run when the object is destroyed.
  if (_subscribedPlay) {
    MapData::OnLandLevelChanged->Remove<&LandManager::OnLandLevelChanged>(this);
    ActionManager::OnActionPopUpClosed->Remove<&LandManager::OnActionPopUpClosed>(this);
  }
  _subscribedLoad = _subscribedPlay = false;
  Singleton<LandManager>::OnDestroy();
}

void LandManager::OnGameDataLoaded() {
  const auto& config = GlobalVariables::RemoteConfig.Get();
  // Without a remote config the default capital id is used; only control group 2 selects the other
  // one.
  _capitalId = config && config->DefaultControlGroup == 2 ? kCapitalIdGroup2 : kCapitalId;
}

void LandManager::OnStart() {
  if (IsDuplicate()) return;
  MapData::OnLandLevelChanged->Add<&LandManager::OnLandLevelChanged>(this);
  ActionManager::OnActionPopUpClosed->Add<&LandManager::OnActionPopUpClosed>(this);
  _subscribedPlay = true;
  if (MapData* map = LoadedMap()) CreateKings(*map);
  CreateMap();
}

// Hands the map two generators, one for names and one for portrait indices. Each looks up its
// service when called and has a fallback, so kings can be created without either service.
void LandManager::CreateKings(MapData& map) {
  map.SetKingData(
      [] {
        const NameGenerator* names = NameGenerator::RegisteredInstance();
        return names ? names->GetRandomMaleName() : std::string(NameGenerator::kUnnamed);
      },
      [] {
        IconGenerator* icons = IconGenerator::RegisteredInstance();
        const IconGenerator::IconRef icon = icons ? icons->GetRandomSprite(true) : nullptr;
        // Without portraits the first set stands in (never an enemy king's -1).
        return icon ? std::max(icons->GetIndexByIcon(icon, true), 0) : 0;
      });
}

void LandManager::CreateMap() {
  if (!_mapPrefab || !_mapPrefab->IsValid()) {
    eng::Log::Error("LandManager: no map template; the map has no lands", this);
    return;
  }
  eng::SceneObject& map = eng::Instantiate(*_mapPrefab, &GetTransform());
  _map = &map;
  // Emptied before the loop below fills it, so tiles that joined during instantiation are not
  // listed twice. Tiles that begin later go through AddToList, which ignores those already
  // present.
  _landList.clear();
  std::string unknown;
  for (Land* land : map.GetComponentsInChildren<Land>(false)) {
    // The synthetic land is kept apart from the list, so the lock pass, captures and owner queries
    // do not meet it.
    if (land->LandID() == Land::kSyntheticLandId) {
      _lastLand = land;
      continue;
    }
    _landList.emplace_back(*land);
    // Tiles without a record stay in the list; their ids are gathered so that one warning names
    // them together.
    if (!land->GetLandData()) unknown += (unknown.empty() ? "" : ", ") + std::to_string(land->LandID());
  }
  if (!unknown.empty())
    eng::Log::Warning("LandManager: the save has no land for the tiles " + unknown +
                          "; they show as free land and take no owner",
                      this);
  // A map the current view does not show is hidden at once; its tiles begin now.
  if (!InMapView()) {
    for (Land* land : map.GetComponentsInChildren<Land>(true)) land->Begin();
    map.SetActive(false);
  }
  CheckAllLandWarnings();
  // One second later, in unscaled time so that a changed time scale does not matter, the warnings
  // are checked again and the lock pass runs for the current level without waiting for a level
  // change.
  eng::tw::After(
      *this, 1.0f,
      [this] {
        CheckAllLandWarnings();
        if (const MapData* m = LoadedMap()) OnLandLevelChanged(m->CurrentLandLevel);
      },
      eng::TimeMode::Unscaled);
}

// Safe to call repeatedly for the same tile, since a tile already in the list is not added again.
void LandManager::AddToList(Land* land) {
  if (!land) return;
  if (std::none_of(_landList.begin(), _landList.end(),
                   [land](const eng::Ref<Land>& r) { return r.Get() == land; }))
    _landList.emplace_back(*land);
}

void LandManager::RemoveFromList(Land* land) {
  // Besides the given tile, this pass clears out references whose tile no longer exists.
  _landList.erase(std::remove_if(_landList.begin(), _landList.end(),
                                 [land](const eng::Ref<Land>& r) { return r.Get() == land || !r.Get(); }),
                  _landList.end());
}

// --- stage lock and view ---

void LandManager::OnLandLevelChanged(LandLevel level) {
  LockPass(level);
}

// Visits the whole list each time, so it unlocks as well as locks. At level 1 a level 2 land is
// locked; at level 2 the test 2 < 2 fails and it is freed. A tile without a record is freed too.
void LandManager::LockPass(LandLevel level) {
  for (const eng::Ref<Land>& ref : _landList) {
    Land* land = ref.Get();
    if (!land) continue;
    const save::Ptr<LandData> record = land->GetLandData();
    if (record && static_cast<int>(level) < static_cast<int>(record->Level))
      land->SetLock();
    else
      land->SetFree();
  }
}

void LandManager::OnStateChange(GameStates state) {
  eng::SceneObject* map = _map.Get();
  const bool shown = state == GameStates::MAP_VIEW;
  if (map) map->SetActive(shown);
  if (!shown) return;
  // Waits three times the current frame's length, about 0.05 s at 60 frames a second, after
  // showing the map. The level is read when the delay ends, so a change in between is respected.
  eng::tw::After(
      *this, 3 * eng::Time::UnscaledDeltaTime(),
      [this] {
        if (const MapData* m = LoadedMap()) LockPass(m->CurrentLandLevel);
      },
      eng::TimeMode::Unscaled);
}

// --- rival captures ---

void LandManager::OnActionPopUpClosed() {
  CheckAllLandWarnings();
  const PlayTimeManager* timer = PlayTimeManager::RegisteredInstance();
  if (!timer || !timer->CanLandTaken) return;
  // The view and pop-ups are tested after the two seconds because either may have changed
  // meanwhile. SetRandomAICapture tests CanLandTaken again, so two pop-ups closed in quick
  // succession still give one capture: the first success clears the flag.
  eng::tw::After(
      *this, 2.0f,
      [this] {
        if (InMapView() && !PopUpQuery::IsPopUpActive()) SetRandomAICapture();
      },
      eng::TimeMode::Unscaled);
}

bool LandManager::SetRandomAICapture() {
  PlayTimeManager* timer = PlayTimeManager::RegisteredInstance();
  if (!timer || !timer->CanLandTaken) return false;
  // The permission is used up only by a successful capture; a failed attempt leaves CanLandTaken
  // set for the next one.
  if (!Capture()) return false;
  timer->CanLandTaken = false;
  return true;
}

// Neither tests nor clears CanLandTaken, so it works regardless of the timer and leaves its
// permission untouched.
bool LandManager::SetRandomAICaptureFast() {
  return Capture();
}

// Draws an attacking tile, then one of its neighbours as the target, and returns true only if a
// land was handed to a new owner. Missing map, missing content limit, no attacker and no target
// each end in false with nothing changed.
bool LandManager::Capture() {
  MapData* map = LoadedMap();
  const DataManager* content = DataManager::RegisteredInstance();
  if (!map) return false;
  const std::string key = ABKeys::EnemyMaxLandAmount + std::to_string(map->GetTotalLandInt());
  const auto limitRow = content ? content->GetIntData(key) : nullptr;
  if (!limitRow) {
    eng::Log::Error("LandManager: the content has no \"" + key + "\"; no rival captures a land this time",
                    this);
    return false;
  }
  std::vector<Land*> attackers;
  for (const eng::Ref<Land>& ref : _landList) {
    Land* land = ref.Get();
    if (!land) continue;
    const KingdomFamily k = land->KingdomFamily();
    if (k == KingdomFamily::DERADUR || k == KingdomFamily::FREE_LAND || !LevelAllowed(*land)) continue;
    // The limit is exclusive: with a limit of 5, a kingdom with 4 lands may attack and one with 5
    // may not. Candidates are tiles, not kingdoms, so a kingdom with more eligible lands has more
    // entries in the draw.
    if (map->GetKingdomTotalLandCount(k) < limitRow->Value) attackers.push_back(land);
  }
  const Land* attacker = Draw(attackers);
  if (!attacker) return false;
  const KingdomFamily attackerKingdom = attacker->KingdomFamily();
  const double attackerPopulation = map->GetTotalPopulation(attackerKingdom);
  std::vector<Land*> targets;
  for (const eng::Ref<Land>& ref : attacker->Neighbours()) {
    Land* n = ref.Get();
    if (!n) continue;
    const KingdomFamily k = n->KingdomFamily();
    // Player lands are ruled out here, so this path cannot take a land from the player. Free
    // lands, two named kingdoms and the attacker's own lands are skipped as well.
    if (k == KingdomFamily::DERADUR || k == KingdomFamily::BRIGHTWIND || k == KingdomFamily::FREE_LAND ||
        k == KingdomFamily::DREADMIRE || k == attackerKingdom || !LevelAllowed(*n))
      continue;
    // Compares kingdom totals, not the two tiles, and strictly: a kingdom with the same population
    // as the attacker is no target.
    if (map->GetTotalPopulation(k) < attackerPopulation) targets.push_back(n);
  }
  Land* target = Draw(targets);
  // No second attacker is tried when the drawn one has no weaker neighbour, so a capture can fail
  // although another tile could have made one.
  if (!target) return false;
  target->ChangeLandOwner(attackerKingdom, false, false);
  return true;
}

// --- content values ---

namespace {

// The key is the prefix followed by the current level number, or by 1 without a loaded map. A
// missing row is logged and gives 1, which leaves a multiplied amount unchanged.
float ConquestFactor(const std::string& prefix, const eng::Object* context) {
  const MapData* map = LoadedMap();
  const std::string key = prefix + std::to_string(map ? static_cast<int>(map->CurrentLandLevel) : 1);
  const DataManager* content = DataManager::RegisteredInstance();
  if (const auto row = content ? content->GetFloatData(key) : nullptr) return row->Value;
  eng::Log::Error("LandManager: the content has no \"" + key + "\"; the conquest factor 1 is used", context);
  return 1;
}

}  // namespace

float LandManager::GetFreeLandMoney() const {
  return ConquestFactor(ABKeys::FreeLandMoney, this);
}

float LandManager::GetFreeLandPopulation() const {
  return ConquestFactor(ABKeys::FreeLandPopulation, this);
}

float LandManager::GetEnemyLandMoney() const {
  return ConquestFactor(ABKeys::EnemyLandMoney, this);
}

float LandManager::GetEnemyLandPopulation() const {
  return ConquestFactor(ABKeys::EnemyLandPopulation, this);
}

void LandManager::SetLandTakenMultiplier() {
  const MapData* map = LoadedMap();
  const std::string key =
      ABKeys::ConquerMultiplier + std::to_string(map ? static_cast<int>(map->CurrentLandLevel) : 1);
  const DataManager* content = DataManager::RegisteredInstance();
  // Unlike the conquest factors, a missing row keeps the multiplier's previous value instead of
  // resetting it to 1.
  if (const auto row = content ? content->GetIntData(key) : nullptr) {
    LandTakenRewardMultiplier = static_cast<float>(row->Value);
    return;
  }
  eng::Log::Error("LandManager: the content has no \"" + key + "\"; the conquest reward multiplier stays " +
                      std::to_string(LandTakenRewardMultiplier),
                  this);
}

// --- panels and the rest ---

void LandManager::OnInfoPanelClicked() {
  if (eng::SceneObject* panel = _stateInfoCanvas.Get()) panel->SetActive(true);
}

void LandManager::ActivateForceKingUI() {
  if (eng::SceneObject* panel = _forceKingUI.Get()) panel->SetActive(true);
}

void LandManager::ForceAssignKing() {
  if (GameStateManager* states = GameStateManager::Instance()) states->ChangeState(GameStates::TREE_VIEW);
  if (FamilyTreeManager* family = FamilyTreeManager::RegisteredInstance()) family->RaiseForceKingUIClosed();
}

void LandManager::LogTest() const {
  const auto& config = GlobalVariables::RemoteConfig.Get();
  eng::Log::Info("DefaultControlTest : " + std::to_string(config ? config->DefaultControlTest : 0), this);
}

void LandManager::CaptureAllLAnds() {
  // Loops over a copy, so a change to _landList during an owner change cannot invalidate the
  // iteration.
  const std::vector<eng::Ref<Land>> all = _landList;
  for (const eng::Ref<Land>& ref : all)
    if (Land* land = ref.Get()) land->ChangeLandOwner(KingdomFamily::DERADUR, false, false);
}

// Adds to the base income of the initial land's record, so repeated calls accumulate and a
// negative amount lowers it. Without a map or that record nothing happens.
void LandManager::AddMoneyPerSec(std::int32_t amount) {
  if (MapData* map = LoadedMap())
    if (const save::Ptr<LandData> first = map->GetInitialLandData()) first->BaseIncomePerSec += amount;
}

void LandManager::AddPopulationPerSec(std::int32_t amount) {
  if (MapData* map = LoadedMap())
    if (const save::Ptr<LandData> first = map->GetInitialLandData()) first->BasePopulationPerSec += amount;
}

void LandManager::CheckAllLandWarnings() {
  // Only the player's tiles are visited; a tile that has passed to another kingdom is not
  // refreshed here.
  for (Land* land : GetOurLands()) {
    if (LandTextHandler* label = land->GetLandTextHandler()) label->SetCrown();
    land->SetWarning();
  }
}

// --- queries ---

Land* LandManager::Find(int id) const {
  for (const eng::Ref<Land>& ref : _landList)
    if (Land* land = ref.Get(); land && land->LandID() == id) return land;
  return nullptr;
}

std::vector<ILand*> LandManager::LandList() const {
  std::vector<ILand*> out;
  for (const eng::Ref<Land>& ref : _landList)
    if (Land* land = ref.Get()) out.push_back(land);
  return out;
}

std::vector<ILand*> LandManager::GetLandList(KingdomFamily family) const {
  std::vector<ILand*> out;
  for (const eng::Ref<Land>& ref : _landList)
    if (Land* land = ref.Get(); land && land->KingdomFamily() == family) out.push_back(land);
  return out;
}

std::vector<Land*> LandManager::GetOurLands() const {
  std::vector<Land*> out;
  for (const eng::Ref<Land>& ref : _landList)
    if (Land* land = ref.Get(); land && land->KingdomFamily() == KingdomFamily::DERADUR) out.push_back(land);
  return out;
}

std::vector<Land*> LandManager::GetRemainingLandList(KingdomFamily family) const {
  std::vector<Land*> out;
  for (const eng::Ref<Land>& ref : _landList)
    if (Land* land = ref.Get(); land && land->KingdomFamily() != family) out.push_back(land);
  return out;
}

std::vector<Land*> LandManager::GetRemainingExceptFreeLandLandList(KingdomFamily family) const {
  std::vector<Land*> out;
  for (Land* land : GetRemainingLandList(family))
    if (land->KingdomFamily() != KingdomFamily::FREE_LAND) out.push_back(land);
  return out;
}

ILand* LandManager::GetMainLand() const {
  return Find(1);
}

// Matches by id, not by record address, so a separate record object with the same id finds the
// same tile. Null input or an unlisted id gives null.
ILand* LandManager::GetLandFromLandData(const LandData* landData) const {
  return landData ? Find(landData->LandID) : nullptr;
}

// Picks the highest id, not the latest conquest: owning lands 2, 9 and 5 gives 9. Null when the
// player owns none.
ILand* LandManager::GetLastOwnedLand() const {
  Land* last = nullptr;
  for (Land* land : GetOurLands())
    if (!last || land->LandID() > last->LandID()) last = land;
  return last;
}

bool LandManager::IsNeighbourToOurKingdom(const Land* land) const {
  const std::vector<Land*> own = GetOurLands();
  // Asks the player's tiles for their neighbours, so a border counts only if it is listed on the
  // player's side.
  return std::any_of(own.begin(), own.end(), [land](const Land* o) { return o->CheckIsNeighbour(land); });
}

std::vector<Land*> LandManager::GetValidNeighboringLands() const {
  std::vector<Land*> out;
  // IsRivalTarget comes first, so the walk over the player's lands runs only for tiles that pass
  // it.
  for (const eng::Ref<Land>& ref : _landList)
    if (Land* land = ref.Get(); land && IsRivalTarget(land) && IsNeighbourToOurKingdom(land))
      out.push_back(land);
  return out;
}

// Draws a tile rather than a kingdom, so a rival with more bordering lands is likelier. DERADUR,
// the player's own kingdom, is returned when there is no candidate.
KingdomFamily LandManager::GetRandomDeradurNeighbour() const {
  const Land* land = Draw(GetValidNeighboringLands());
  return land ? land->KingdomFamily() : KingdomFamily::DERADUR;
}

KingdomFamily LandManager::GetWeakestDeradurNeighbour() const {
  const MapData* map = LoadedMap();
  const Land* weakest = nullptr;
  double lowest = 0;
  for (const Land* land : GetValidNeighboringLands()) {
    const double population = map ? map->GetTotalPopulation(land->KingdomFamily()) : 0;
    // The first tile is taken regardless, so the starting value of lowest does not matter. Ties
    // keep the earlier tile: totals of 300, 120 and 120 select the second. Without a map each
    // total is 0 and the first tile stays.
    if (!weakest || population < lowest) {
      weakest = land;
      lowest = population;
    }
  }
  return weakest ? weakest->KingdomFamily() : KingdomFamily::DERADUR;
}

// Collects the reached lands bordering the player's, in the order of the player's tiles and their
// neighbour lists.
std::vector<Land*> LandManager::HostileWalk(bool keepFreeLands) const {
  std::vector<Land*> out;
  for (const Land* own : GetOurLands())
    for (const eng::Ref<Land>& ref : own->Neighbours()) {
      Land* n = ref.Get();
      // A land touching several of the player's tiles is met once for each of them; the search
      // keeps only its first appearance.
      if (!n || std::find(out.begin(), out.end(), n) != out.end()) continue;
      const KingdomFamily k = n->KingdomFamily();
      if (k == KingdomFamily::DERADUR || (!keepFreeLands && k == KingdomFamily::FREE_LAND)) continue;
      if (LevelAllowed(*n)) out.push_back(n);
    }
  return out;
}

std::vector<Land*> LandManager::GetHostileNeighborLands() const {
  return HostileWalk(false);
}

std::vector<Land*> LandManager::GetHostileNeighborLandsFreeLandIncluded() const {
  return HostileWalk(true);
}
