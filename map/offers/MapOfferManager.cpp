/*
 * Times, places and prices the map's rewarded offers. Each frame lets the shown buttons count
 * down, then advances one shared timer while CanTimerProgress allows it; when it runs out,
 * PresentOffer tries the kind whose turn it is, and TryActivateOffer picks a land, fills its
 * button and shows it. The timer then waits until that offer object is inactive again, while
 * OnOfferClosed drops the button. Spins hide the common offer parent until they complete.
 */
#include "map/offers/MapOfferManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/data/ABKeys.h"
#include "core/data/DataManager.h"
#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/ISpinTransactionManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "map/lands/LandManager.h"

namespace {

// North of the land's label, so that the land stays in reach under its offer.
const eng::Vec3 kOfferOffset{0, 0, 13};

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

const char* KindName(OfferType type) {
  return type == OfferType::Money ? "money" : "population";
}

}  // namespace

void MapOfferManager::OnCreate() {
  Singleton<MapOfferManager>::OnCreate();
  // A duplicate must not subscribe, or each spin would be handled twice; _subscribed later tells
  // OnDestroy whether there is anything to remove.
  if (IsDuplicate()) return;
  ISpinTransactionManager::SpinActionStarted->Add<&MapOfferManager::OnSpinActionStarted>(this);
  ISpinTransactionManager::SpinActionCompleted->Add<&MapOfferManager::OnSpinActionCompleted>(this);
  _subscribed = true;
}

void MapOfferManager::OnDestroy() {
  if (_subscribed) {
    ISpinTransactionManager::SpinActionStarted->Remove<&MapOfferManager::OnSpinActionStarted>(this);
    ISpinTransactionManager::SpinActionCompleted->Remove<&MapOfferManager::OnSpinActionCompleted>(this);
    _subscribed = false;
  }
  Singleton<MapOfferManager>::OnDestroy();
}

void MapOfferManager::OnStart() {
  if (IsDuplicate()) return;
  if (LandManager* lands = LandManager::RegisteredInstance())
    GetTransform().SetParent(&lands->GetTransform());
  BindOffers();
}

void MapOfferManager::BindOffers() {
  // Runs at start and again before each choice of land, so tiles missing earlier can still be
  // bound and offers follow a land that has moved. A land already bound is kept.
  const LandManager* lands = LandManager::RegisteredInstance();
  if (!lands) return;
  for (std::vector<MapOfferEntry>* offers : {&mapIncomeOffers, &mapPopulationOffers})
    for (MapOfferEntry& entry : *offers) {
      if (!entry.land)
        for (const eng::Ref<Land>& tile : lands->Tiles())
          if (Land* land = tile.Get(); land && land->LandID() == entry.landId) entry.land = land;
      Land* land = entry.land.Get();
      eng::SceneObject* offer = entry.offer.Get();
      if (land && offer) offer->GetTransform().SetPosition(land->GetTransform().Position() + kOfferOffset);
    }
}

// --- frame ---

void MapOfferManager::OnUpdate() {
  if (IsDuplicate()) return;
  // Done before the timer check, because a shown offer stops the timer but must itself still run
  // down.
  if (IMapOfferButton* money = RewardedButtonMapMoney()) money->UpdateMap();
  if (IMapOfferButton* population = RewardedButtonMapPopulation()) population->UpdateMap();
  if (!CanTimerProgress()) return;
  _timer += eng::Time::DeltaTime();
  if (_timer < mapOfferTimer) return;
  // Reset whatever comes of the try: an interval that ends outside the map view, or finds no land,
  // is used up, and the next try comes a full interval later.
  _timer = 0;
  const GameStateManager* states = GameStateManager::Instance();
  if (states && states->CheckGameState(GameStates::MAP_VIEW)) PresentOffer();
}

bool MapOfferManager::CanTimerProgress() const {
  const GameData* game = Game();
  if (!game || !game->Tutorial) return false;
  const TutorialData& tutorial = *game->Tutorial;
  if (!tutorial.IsMapActive || !tutorial.IsMapTutorialCompleted) return false;
  if (tutorial.IsTycoonActive && !tutorial.TycoonStepsCompleted) return false;
  const eng::SceneObject* shown = _activeOfferObject.Get();
  return !shown || !shown->ActiveSelf();
}

// --- offers ---

bool MapOfferManager::PresentOffer() {
  const OfferType type = _isIncomeTurn ? OfferType::Money : OfferType::Population;
  // The amount needs the stage's row: without it nothing is offered this interval.
  if (!OfferSeconds(type)) return false;
  if (!TryActivateOffer(_isIncomeTurn ? mapIncomeOffers : mapPopulationOffers, type)) return false;
  _isIncomeTurn = !_isIncomeTurn;
  return true;
}

bool MapOfferManager::TryActivateOffer(std::vector<MapOfferEntry>& offers, OfferType type) {
  BindOffers();
  std::vector<MapOfferEntry*> candidates;
  for (MapOfferEntry& entry : offers)
    if (const Land* land = entry.land.Get(); land && land->KingdomFamily() == KingdomFamily::DERADUR)
      candidates.push_back(&entry);
  // Highest land id first, then cut to three: owned lands 4, 19, 7 and 12 leave 19, 12 and 7, and
  // one of these is drawn at random.
  std::stable_sort(candidates.begin(), candidates.end(), [](const MapOfferEntry* a, const MapOfferEntry* b) {
    return a->land->LandID() > b->land->LandID();
  });
  if (candidates.size() > static_cast<std::size_t>(kCandidateCount)) candidates.resize(kCandidateCount);
  if (candidates.empty()) return false;
  const MapOfferEntry& chosen =
      *candidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
  eng::SceneObject* offer = chosen.offer.Get();
  // This check and the button search come before anything is recorded as shown, so a failed try
  // leaves the current buttons and the turn as they were.
  if (!offer) return false;
  IMapOfferButton* button = nullptr;
  for (IMapOfferButton* b : offer->GetComponentsInChildren<IMapOfferButton>(true))
    if (b->Kind() == type) {
      button = b;
      break;
    }
  if (!button) return false;
  ShownButton& shown = type == OfferType::Money ? _moneyButton : _populationButton;
  // The interface pointer alone cannot tell whether its component still exists, so a component
  // reference is kept beside it; ShownButton::Get answers null once that reference is empty.
  shown = ShownButton{button, eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(button))};
  // Count and amount are set before activation, so the offer does not appear with old figures.
  button->SetOfferCount();
  button->SetAmount(type == OfferType::Money ? GetMoneyOfferAmount() : GetPopulationOfferAmount());
  offer->SetActive(true);
  _activeOfferObject = offer;
  if (IIncomeManager* income = IIncomeManager::Current()) income->IncreaseActivation();
  return true;
}

IMapOfferButton* MapOfferManager::RewardedButtonMapMoney() const {
  return _moneyButton.Get();
}
IMapOfferButton* MapOfferManager::RewardedButtonMapPopulation() const {
  return _populationButton.Get();
}

void MapOfferManager::OnOfferClosed(const IMapOfferButton& button) {
  // Compared by address, so a late close from an earlier button does not clear a newer one that
  // took its place.
  if (_moneyButton.button == &button) _moneyButton = {};
  if (_populationButton.button == &button) _populationButton = {};
}

void MapOfferManager::ActivateOfferPanel(bool active) {
  if (eng::SceneObject* parent = OfferParent.Get()) parent->SetActive(active);
}

// --- ignore counters and amounts ---

void MapOfferManager::IncreaseReject(OfferType type) {
  ++_rejectCounters[type];
  UpdateAdditionRatio(type);
}

void MapOfferManager::ResetReject(OfferType type) {
  _rejectCounters[type] = 0;
  UpdateAdditionRatio(type);
}

void MapOfferManager::UpdateAdditionRatio(OfferType type) {
  // Counts 0, 1 and 2 give ratio 1; 3 and above give 3, until ResetReject brings it back to 1.
  AdditionRatios[type] = _rejectCounters[type] < kRejectsForBonus ? 1 : kBonusRatio;
}

std::optional<int> MapOfferManager::OfferSeconds(OfferType type) const {
  const GameData* game = Game();
  const DataManager* data = DataManager::RegisteredInstance();
  // With no loaded map the stage counts as 1.
  const std::string key = (type == OfferType::Money ? ABKeys::MoneyOfferMap : ABKeys::PopulationOfferMap) +
                          std::to_string(game && game->Map ? game->Map->GetLandLevelInt() : 1);
  if (const auto row = data ? data->GetIntData(key) : nullptr) return row->Value;
  eng::Log::Error(
      "MapOfferManager: the content has no row \"" + key + "\"; no " + KindName(type) + " offer this time",
      this);
  return std::nullopt;
}

bool MapOfferManager::RefreshAdditionRatiosFromData() {
  // Both rows are read before either is judged, so one missing row does not keep the other ratio
  // from being refreshed.
  const std::optional<int> money = OfferSeconds(OfferType::Money);
  const std::optional<int> population = OfferSeconds(OfferType::Population);
  if (money) _perSecondIncomeRatio = *money;
  if (population) _perSecondPopulationRatio = *population;
  return money && population;
}

int MapOfferManager::GetMoneyOfferAmount() {
  RefreshAdditionRatiosFromData();
  const IIncomeManager* income = IIncomeManager::Current();
  const std::int64_t perSecond = income ? income->GetIncomePerSecondForRewarded() : 0;
  // Multiplied in 64 bits and only then narrowed: 50 per second times 200 s is 10000, while
  // 50000000 times 200 exceeds an int and ends at 2147483647. AdditionRatios is not part of this
  // amount.
  return eng::CompatMath::ToInt(static_cast<double>(perSecond * _perSecondIncomeRatio));
}

int MapOfferManager::GetPopulationOfferAmount() {
  RefreshAdditionRatiosFromData();
  const IPopulationManager* population = IPopulationManager::Current();
  // Without a population manager the amount comes to 0.
  const std::int64_t perSecond = population ? population->GetPopulationPerSecondRewarded() : 0;
  return eng::CompatMath::ToInt(static_cast<double>(perSecond * _perSecondPopulationRatio));
}
