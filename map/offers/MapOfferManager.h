#pragma once
// The map's timed offers: every interval (240 s) of map play, alternately a
// money and a population offer appears on one of the player's three
// highest-numbered lands that carry an offer object of that kind, worth some
// seconds of the kingdom's per-second income or population (the content's
// "MoneyOfferMap_<stage>" / "PopulationOfferMap_<stage>"). An offer that runs
// out counts as ignored; from three ignored offers of a kind on, the next
// ones of that kind are worth three times as much until one is taken.
// Nothing here is saved: counters, ratios, timer and turn start afresh.
#include <map>
#include <optional>
#include <vector>

#include "core/neighbours/IMapOfferButton.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "map/lands/Land.h"

// One land's offer object of a kind (designer data: the land by id, bound to
// its tile when the map is made).
struct MapOfferEntry {
  int landId = 0;
  eng::Ref<Land> land;
  eng::Ref<eng::SceneObject> offer;
};

class MapOfferManager : public Singleton<MapOfferManager> {
 public:
  static constexpr float kDefaultOfferInterval = 240;
  static constexpr int kCandidateCount = 3;
  static constexpr int kRejectsForBonus = 3;
  static constexpr int kBonusRatio = 3;

  eng::Ref<eng::SceneObject> OfferParent;
  std::vector<MapOfferEntry> mapIncomeOffers;
  std::vector<MapOfferEntry> mapPopulationOffers;
  float mapOfferTimer = kDefaultOfferInterval;
  std::map<OfferType, int> AdditionRatios{{OfferType::Money, 1}, {OfferType::Population, 1}};

  void OnCreate() override;
  // Moves under the land manager and binds the offers to the map's tiles.
  void OnStart() override;
  void OnDestroy() override;
  // The shown offers count down (in every view); the interval runs while the
  // map may offer and ends in an offer in the map view only.
  void OnUpdate() override;

  // Shows or hides every offer object (nothing without OfferParent).
  void ActivateOfferPanel(bool active);
  void IncreaseReject(OfferType type);
  void ResetReject(OfferType type);
  void UpdateAdditionRatio(OfferType type);
  // Both content values of the current stage; a missing row leaves its ratio
  // as it was and answers false.
  bool RefreshAdditionRatiosFromData();
  // The rewarded per-second figure times the kind's seconds, saturated to 32 bits.
  int GetMoneyOfferAmount();
  int GetPopulationOfferAmount();
  // The map is active, its tutorial completed, the village tutorial not in
  // progress and no offer is showing.
  bool CanTimerProgress() const;
  // One attempt of the current turn; the turn flips only on success.
  bool PresentOffer();
  float Timer() const { return _timer; }
  bool IsIncomeTurn() const { return _isIncomeTurn; }
  int RejectCount(OfferType type) const { return _rejectCounters.at(type); }
  eng::SceneObject* ActiveOfferObject() const { return _activeOfferObject.Get(); }

  // The buttons of the offers now shown (null: none).
  IMapOfferButton* RewardedButtonMapMoney() const;
  IMapOfferButton* RewardedButtonMapPopulation() const;
  // The button closed: the manager forgets it when it still points to it.
  void OnOfferClosed(const IMapOfferButton& button);

  // The tiles of the entries (by land id) and the offer objects placed over them.
  void BindOffers();

 private:
  bool TryActivateOffer(std::vector<MapOfferEntry>& offers, OfferType type);
  // The content row of the kind for the current stage; a missing one is reported.
  std::optional<int> OfferSeconds(OfferType type) const;
  void OnSpinActionStarted() { ActivateOfferPanel(false); }
  void OnSpinActionCompleted() { ActivateOfferPanel(true); }

  struct ShownButton {
    IMapOfferButton* button = nullptr;
    eng::Ref<eng::Component> owner;
    IMapOfferButton* Get() const { return owner.Get() ? button : nullptr; }
  };
  ShownButton _moneyButton;
  ShownButton _populationButton;
  eng::Ref<eng::SceneObject> _activeOfferObject;
  bool _isIncomeTurn = true;
  float _timer = 0;
  std::map<OfferType, int> _rejectCounters{{OfferType::Money, 0}, {OfferType::Population, 0}};
  int _perSecondIncomeRatio = 200;
  int _perSecondPopulationRatio = 100;
  bool _subscribed = false;
};
