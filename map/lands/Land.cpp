/*
 * Runs one tile of the map: it holds the land's current owner, carries out a conquest and drives
 * the colours, scale, markers and effects that show it. The saved record is fetched by land id and
 * cached, while _kingdomFamily is the tile's own copy, filled by LoadData and handed back through
 * SaveData. An owner change sets the family first, then counters, resources, looks, the save and
 * the labels, and raises OnLandChange last. Begin enters the tile with the land manager, apart
 * from the synthetic land, whose record is made afresh at each request.
 */
#include "map/lands/Land.h"

#include <algorithm>

#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/family/FamilyTreeManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tw.h"
#include "engine/ui/UiTweens.h"
#include "map/labels/LandTextHandler.h"
#include "map/lands/LandColorController.h"
#include "map/lands/LandManager.h"
#include "map/lands/LandParticleEffectHandler.h"
#include "map/lands/RVLandlordTimer.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/popup/PopUpManager.h"

namespace {

MapData* Map() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Map.get() : nullptr;
}

// The synthetic land's money and population by the map's current level.
struct SyntheticStock {
  double money, population;
};

// Levels below 1 get the Level1 amounts, and levels above Level3 get 800000 money and 600000
// people.
SyntheticStock SyntheticStockAt(LandLevel level) {
  switch (level) {
    case LandLevel::Level1:
      return {10000, 8000};
    case LandLevel::Level2:
      return {50000, 20000};
    case LandLevel::Level3:
      return {100000, 80000};
    default:
      return static_cast<int>(level) < 1 ? SyntheticStock{10000, 8000} : SyntheticStock{800000, 600000};
  }
}

}  // namespace

// --- lifecycle ---

void Land::OnCreate() {
  _landManager = LandManager::RegisteredInstance();
  if (eng::SceneObject* canvas = _canvas.Get()) _canvasGroup = canvas->GetComponent<eng::CanvasGroup>();
  _landTextHandler = GetComponent<LandTextHandler>();
  _landTimer = GetComponentInChildren<RVLandlordTimer>(true);
}

// Runs at each enabling, so a tile that was hidden picks up an owner changed in the record
// meanwhile.
void Land::OnEnable() {
  LoadData();
  SetKingdomColor();
  SetScale();
}

void Land::OnStart() {
  Begin();
}

// Takes effect once per tile, whether it is called directly or through OnStart; a second run would
// enter the tile with the manager again.
void Land::Begin() {
  if (_begun) return;
  _begun = true;
  LoadData();
  SetKingdomColor();
  SetScale();
  // A rewarded landlord does not carry over from the save: the flag is cleared before the labels
  // are drawn.
  if (const save::Ptr<LandData> record = GetLandData()) record->hasRVLandLord = false;
  if (LandTextHandler* label = GetLandTextHandler()) label->SetAllUI();
  if (LandManager* lands = Manager()) {
    // The synthetic land is handed over as the last land and hidden, and it stays out of the
    // ordinary list.
    if (_landID == kSyntheticLandId) {
      lands->SetLastLand(this);
      Owner().SetActive(false);
    } else {
      lands->AddToList(this);
    }
  }
  // Asked first because SetWarning logs an error for a land without a record.
  if (GetLandData()) SetWarning();
}

void Land::OnDestroy() {
  if (LandManager* lands = Manager()) lands->RemoveFromList(this);
}

// The manager may not have been registered yet when the tile was created, so an empty reference
// falls back to the registered one.
LandManager* Land::Manager() const {
  if (LandManager* lands = _landManager.Get()) return lands;
  return LandManager::RegisteredInstance();
}

// --- record and owner ---

void Land::SetLandID(int id) {
  _landID = id;
  _landData.reset();
}

// The synthetic land gets a new record at each call, sized by the map's current level, so changes
// made to it are not kept. For other lands a failed lookup leaves the cache empty and is tried
// again at the next call, which covers calls made before the game is loaded.
save::Ptr<LandData> Land::GetLandData() const {
  if (_landID == kSyntheticLandId) {
    const MapData* map = Map();
    const LandLevel level = map ? map->CurrentLandLevel : LandLevel::Level1;
    const SyntheticStock stock = SyntheticStockAt(level);
    const IIncomeManager* income = IIncomeManager::Current();
    const IPopulationManager* population = IPopulationManager::Current();
    return std::make_shared<LandData>(
        kSyntheticLandId, KingdomFamily::DRIFT, stock.money, stock.population, 100, LandLevel::Level1, 10000,
        income ? income->GetIncomePerSecond() : 0, population ? population->GetPopulationPerSecond() : 0, 10,
        1, 1, 1, 1, LandType::City);
  }
  if (!_landData) {
    const MapData* map = Map();
    _landData = map ? map->GetSelectedLandData(_landID) : nullptr;
  }
  return _landData;
}

// A land without a record is treated as free.
void Land::LoadData() {
  const save::Ptr<LandData> record = GetLandData();
  _kingdomFamily = record ? record->Family : KingdomFamily::FREE_LAND;
}

void Land::ChangeLandOwner(::KingdomFamily newKingdom, bool skipResourceChange, bool multiplyReward) {
  const save::Ptr<LandData> record = GetLandData();
  if (!record) {
    eng::Log::Error("Land " + std::to_string(_landID) + " has no saved record; its owner stays " +
                        std::string(KingdomFamilyName(_kingdomFamily)),
                    this);
    return;
  }
  // Kept before the new family is set, because the counters and ApplyConquestResources depend on
  // who held the land before.
  _previousKingdomFamily = _kingdomFamily;
  _kingdomFamily = newKingdom;
  const bool wasPlayer = _previousKingdomFamily == KingdomFamily::DERADUR;
  const bool isPlayer = newKingdom == KingdomFamily::DERADUR;
  if (MapData* map = Map()) {
    // Only a change into or out of the player's hands counts. A land passing from one rival to
    // another moves neither counter.
    if (wasPlayer && !isPlayer) ++map->LandLoseCount;
    if (!wasPlayer && isPlayer) ++map->LandWinCount;
  }
  if (!wasPlayer && isPlayer) {
    if (LandManager* lands = Manager()) lands->LastCapturedLand = this;
    record->IsCapturedOnce = true;
  }
  // The conquest factors are applied before the reward multiplier, so the multiplier works on what
  // is left of the stock. With skipResourceChange it works on the full stock.
  if (!skipResourceChange) ApplyConquestResources(*record, newKingdom);
  if (multiplyReward) MultiplyTheReward();
  // A rival kingdom taking the land starts its reward progress over at 0 of 1; free lands and the
  // player's lands keep theirs.
  if (newKingdom != KingdomFamily::DERADUR && newKingdom != KingdomFamily::FREE_LAND) {
    record->RewardedCollected = 0;
    record->RewardedNeeded = 1;
  }
  if (FamilyTreeManager* family = FamilyTreeManager::RegisteredInstance())
    family->SetLandLord(family->GetKingNodeData());
  SetKingdomColor();
  SetScale();
  SetWarning();
  SaveData();
  if (LandTextHandler* label = GetLandTextHandler()) {
    label->SetAllUI();
    label->SetPopulationText();
  }
  // Raised last, so listeners find the record, looks and labels already up to date.
  OnLandChange.Raise();
}

// A land lost to anyone but the player keeps about 55% of its people, 1000 becoming roughly 550,
// and its money is untouched. A land won by the player is scaled by the manager's factors for free
// or enemy land, or by 1 without a manager.
void Land::ApplyConquestResources(LandData& record, ::KingdomFamily newKingdom) {
  if (newKingdom != KingdomFamily::DERADUR) {
    record.SetPopulation(record.GetPopulation() * static_cast<double>(0.55f));
    return;
  }
  LandManager* lands = Manager();
  if (lands && _landID == lands->CAPITAL_ID()) {
    std::vector<Land*> own = lands->GetOurLands();
    // The tile is added if the manager's list does not hold it yet, so the capital itself gets its
    // larger share of happiness.
    if (std::find(own.begin(), own.end(), this) == own.end()) own.insert(own.begin(), this);
    for (Land* land : own) {
      const save::Ptr<LandData> ownRecord = land->GetLandData();
      if (!ownRecord) continue;
      // The capital just taken draws from 35 to 50, each other land of the player from 15 to 28.
      ownRecord->AddToHappiness(land == this ? Utility::GetRandomInt(35, 50) : Utility::GetRandomInt(15, 28));
    }
  }
  const bool wasFree = _previousKingdomFamily == KingdomFamily::FREE_LAND;
  const double populationFactor =
      lands ? (wasFree ? lands->GetFreeLandPopulation() : lands->GetEnemyLandPopulation()) : 1;
  const double moneyFactor = lands ? (wasFree ? lands->GetFreeLandMoney() : lands->GetEnemyLandMoney()) : 1;
  record.SetPopulation(record.GetPopulation() * populationFactor);
  record.SetMoney(record.GetMoney() * moneyFactor);
  SendCollect(record.GetMoney() * moneyFactor, record.GetPopulation() * populationFactor);
  if (MapData* map = Map(); map && wasFree) ++map->FreeLandOwnerCounter;
  if (const auto& game = GlobalVariables::GameData.Get(); game && game->progressData)
    ++game->progressData->lands_conquered;
  GameProgressData::OnActionCompleted();
}

// The amounts are clamped to the range of int before the cast, because converting a larger double
// is undefined. 3000000000 coins are sent as 2147483647.
void Land::SendCollect(double coin, double population) const {
  if (IQuillonEventManager* publisher = IQuillonEventManager::Current())
    publisher->SendCollectEvent("land_conquered", "map", "none", "none", "land_conquered", 0,
                                static_cast<int>(std::clamp(coin, -2147483648.0, 2147483647.0)),
                                static_cast<int>(std::clamp(population, -2147483648.0, 2147483647.0)), 0, 0);
}

// Gives the land to the player with set amounts. No counters, looks, labels or OnLandChange are
// touched here, so the tile is repainted by a later UpdateVisuals or enabling. Population comes
// before money, and swapped arguments would compile without a warning.
void Land::ChangeLandOwner(double population, double money) {
  const save::Ptr<LandData> record = GetLandData();
  if (!record) {
    eng::Log::Error("Land " + std::to_string(_landID) + " has no saved record; it cannot pass to the player",
                    this);
    return;
  }
  _previousKingdomFamily = _kingdomFamily;
  _kingdomFamily = KingdomFamily::DERADUR;
  record->SetPopulation(population);
  record->SetMoney(money);
  SaveData();
}

void Land::SetDeradur() {
  ChangeLandOwner(KingdomFamily::DERADUR, false, false);
}

void Land::MultiplyTheReward() {
  const save::Ptr<LandData> record = GetLandData();
  if (!record) {
    eng::Log::Error("Land " + std::to_string(_landID) + " has no saved record; no reward is multiplied",
                    this);
    return;
  }
  const LandManager* lands = Manager();
  // Without a manager the multiplier is 1 and the stock stays as it is.
  const double m = lands ? lands->LandTakenRewardMultiplier : 1;
  record->SetPopulation(record->GetPopulation() * m);
  record->SetMoney(record->GetMoney() * m);
  SendCollect(record->GetMoney() * m, record->GetPopulation() * m);
}

void Land::SaveData() {
  if (const save::Ptr<LandData> record = GetLandData()) record->ChangeLandOwner(*this);
}

// The flag is set before the timer starts, so hasRVLandLord already holds once the countdown runs.
// A land without a timer still gets the flag.
void Land::SetRVLandOwner() {
  if (const save::Ptr<LandData> record = GetLandData()) record->hasRVLandLord = true;
  if (RVLandlordTimer* timer = landTimer()) timer->StartTimer();
}

// Clears the flag only; a running timer is not stopped here.
void Land::RemoveRVLandOwner() {
  if (const save::Ptr<LandData> record = GetLandData()) record->hasRVLandLord = false;
}

void Land::CheckRVLandOwner() const {
  eng::Log::Warning(std::string("Has RV Land Owner:") + (hasRVLandLord() ? "True" : "False"), this);
}

bool Land::hasRVLandLord() const {
  const save::Ptr<LandData> record = GetLandData();
  return record && record->hasRVLandLord;
}

// --- looks and effects ---

void Land::SetKingdomColor() {
  const LandColorController* colors = LandColorController::RegisteredInstance();
  const eng::Color background = colors ? colors->GetBackgroundColor(_kingdomFamily) : eng::Color::White();
  const eng::Color border = colors ? colors->GetBorderColor(_kingdomFamily) : eng::Color::White();
  if (eng::SpriteRenderer* shape = _mainSprite.Get()) shape->SetColor(background);
  if (eng::SpriteRenderer* outline = _border.Get()) {
    outline->SetColor(border);
    outline->SetEnabled(_kingdomFamily != KingdomFamily::DERADUR);
  }
}

void Land::SetScale() {
  const float s = _kingdomFamily == KingdomFamily::DERADUR ? kPlayerLandScale : 1.0f;
  GetTransform().SetLocalScale({s, s, s});
}

void Land::UpdateVisuals() {
  SetKingdomColor();
  SetScale();
}

void Land::SetLock() {
  _locked = true;
  const LandColorController* colors = LandColorController::RegisteredInstance();
  const eng::Color shadow = colors ? colors->ShadowColor() : eng::Color::Gray();
  if (eng::SpriteRenderer* shape = _mainSprite.Get()) shape->SetColor(shadow);
  if (eng::SpriteRenderer* outline = _border.Get()) outline->SetColor(shadow);
  if (eng::SceneObject* props = _props.Get()) props->SetActive(false);
  if (eng::SceneObject* canvas = _canvas.Get()) canvas->SetActive(false);
}

// Paints from the current family instead of a remembered colour, so an owner change made while the
// tile was locked shows at once.
void Land::SetFree() {
  _locked = false;
  if (eng::SceneObject* props = _props.Get()) props->SetActive(true);
  if (eng::SceneObject* canvas = _canvas.Get()) canvas->SetActive(true);
  SetKingdomColor();
}

// The marker shows on a player land without a landlord, except land 1 and the capital. The event
// is raised even when the tile has no marker object, but not when the record is missing.
void Land::SetWarning() {
  const save::Ptr<LandData> record = GetLandData();
  if (!record) {
    eng::Log::Error(
        "Land " + std::to_string(_landID) + " has no saved record; its landlord marker stays as it is", this);
    return;
  }
  const ILandManager* lands = ILandManager::Current();
  const bool central = _landID == 1 || (lands && _landID == lands->CAPITAL_ID());
  if (eng::SceneObject* marker = _warningObject.Get())
    marker->SetActive(!central && _kingdomFamily == KingdomFamily::DERADUR && !record->LandOwner);
  OnWarningChange->Raise();
}

bool Land::IsWarningShown() const {
  const eng::SceneObject* marker = _warningObject.Get();
  return marker && marker->ActiveSelf();
}

void Land::SetLandTakingEffect(::KingdomFamily newKingdom) {
  if (newKingdom != KingdomFamily::DERADUR) return;
  if (eng::SceneObject* castle = _castle.Get())
    LandParticleEffectHandler::OnLandTaken->Raise(castle->GetTransform());
}

void Land::ApplyCanvasEffect() {
  PlayScaleAnimation();
  PlayColorAnimation();
}

void Land::PlayScaleAnimation() {
  eng::Transform* canvas = GetCanvasTransform();
  // A second pulse during the first would take the enlarged scale as its base and leave the canvas
  // bigger. From 1.0 the canvas swings to 1.15 and back twice, four passes of 0.25 seconds, and
  // ends where it began.
  if (!canvas || eng::tw::IsTweening(*canvas)) return;
  eng::tw::Scale(*canvas, 1.15f * canvas->LocalScale().x, 0.25f).SetLoops(4, eng::LoopType::Yoyo);
}

void Land::PlayColorAnimation() {
  eng::Image* image = GetCanvasImage();
  // Starting again in mid-swing would take a reddish tint as the colour to return to.
  if (!image || eng::tw::IsTweening(*image)) return;
  eng::tw::Color(*image, eng::Color::Red(), 0.25f).SetLoops(4, eng::LoopType::Yoyo);
}

// Moves the camera to the target for 0.2 seconds, then at 0.25 seconds starts the pulse and raises
// the castle effect. The transaction flag is set at once and cleared at 0.85 seconds, when the
// pulse of two 0.3 second passes ends. Unscaled time lets the flag clear even while game time is
// stopped.
void Land::FocusAndPlayEffect(eng::Transform& target) {
  if (const CameraManager* cameras = CameraManager::Instance())
    if (CameraParentController* rig = cameras->CameraParentController.Get())
      rig->MoveOnObjectWithGivenTime(target, {0, 0, 0}, 0.2f);
  PopUpManager::IsTransactionActive = true;
  // References instead of raw pointers, because the tile or the target may be destroyed during the
  // delay; each is checked again before use.
  const eng::Ref<Land> self(this);
  const eng::Ref<eng::Transform> pulsed(&target);
  // Not owned by the tile: the flag is cleared even when the tile goes first.
  eng::tw::DelayedCall(
      0.25f,
      [self, pulsed] {
        eng::tw::DelayedCall(
            0.6f, [] { PopUpManager::IsTransactionActive = false; }, eng::TimeMode::Unscaled);
        if (eng::Transform* t = pulsed.Get(); t && !eng::tw::IsTweening(*t))
          eng::tw::Scale(*t, 1.1f * t->LocalScale().x, 0.3f).SetLoops(2, eng::LoopType::Yoyo);
        if (const Land* land = self.Get())
          if (eng::SceneObject* castle = land->_castle.Get())
            LandParticleEffectHandler::OnLandTaken->Raise(castle->GetTransform());
      },
      eng::TimeMode::Unscaled);
}

// A hidden castle is passed over for the city prop, which is taken whether it is active or not.
// The tile itself is the last resort, so there is always a transform to return.
eng::Transform& Land::GetEffectTransform() {
  if (eng::SceneObject* castle = _castle.Get(); castle && castle->ActiveSelf()) return castle->GetTransform();
  if (eng::SceneObject* city = _cityProp.Get()) return city->GetTransform();
  return GetTransform();
}

eng::Transform* Land::GetCanvasTransform() const {
  eng::SceneObject* canvas = _canvas.Get();
  return canvas ? &canvas->GetTransform() : nullptr;
}

eng::Image* Land::GetCanvasImage() const {
  eng::SceneObject* canvas = _canvas.Get();
  return canvas ? canvas->GetComponentInChildren<eng::Image>(true) : nullptr;
}

void Land::SetCanvasPosition(eng::Vec3 position) {
  if (eng::Transform* canvas = GetCanvasTransform()) canvas->SetPosition(position);
}

// --- neighbours ---

std::vector<ILand*> Land::NeighbourLandList() const {
  std::vector<ILand*> out;
  for (const eng::Ref<Land>& n : _neighbourLandList)
    if (Land* land = n.Get()) out.push_back(land);
  return out;
}

// The null check matters: a neighbour that is gone also reads as null and would match a null
// argument. Only this tile's own list is searched, so the answer may differ when asked from the
// other side.
bool Land::CheckIsNeighbour(const Land* land) const {
  return land && std::any_of(_neighbourLandList.begin(), _neighbourLandList.end(),
                             [land](const eng::Ref<Land>& n) { return n.Get() == land; });
}

// Returns the first match in list order. Land 1, the capital and shielded lands are passed over,
// so null can come back even with player lands next door.
Land* Land::GetPlayerLand() const {
  const ILandManager* lands = ILandManager::Current();
  for (const eng::Ref<Land>& ref : _neighbourLandList) {
    Land* n = ref.Get();
    if (!n || n->KingdomFamily() != KingdomFamily::DERADUR || n->LandID() == 1) continue;
    if (lands && n->LandID() == lands->CAPITAL_ID()) continue;
    const save::Ptr<LandData> record = n->GetLandData();
    if (record && !record->IsShielded) return n;
  }
  return nullptr;
}
