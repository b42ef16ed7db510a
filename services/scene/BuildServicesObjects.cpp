/*
 * Adds the service components to the game scene. BuildServicesObjects makes new objects for the
 * event managers, the interstitial manager and the wagon offers. The other functions take panels
 * that are already built, put a rewarded component on the object of a watch button and link it to
 * that button and, where needed, to what the view rewards. The panels therefore have to exist
 * before these functions run.
 */
#include "services/scene/BuildServicesObjects.h"

#include <memory>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "map/diplomacy/DiplomacyHandler.h"
#include "map/diplomacy/DiplomacyOptionHandler.h"
#include "services/ads/RewardedButtonDiplomaticCall.h"
#include "services/ads/RewardedButtonLandUpgrade.h"
#include "services/ads/RewardedButtonMapMoney.h"
#include "services/ads/RewardedButtonMapPopulation.h"
#include "services/ads/RewardedButtonStoneyardExpand.h"
#include "services/ads/RewardedButtonWatermillExpand.h"
#include "village/buildings/BuildingTypeNames.h"

namespace {

// B needs the fields button, amountText, timerText, fillImage and card. The parts are found by
// object name, so renaming one in the offer's layout breaks its link here without an error.
template <class B>
void AddOfferButton(const MapOfferEntry& entry, const eng::AssetRef<ActionSO>& card) {
  eng::SceneObject* offer = entry.offer.Get();
  eng::Transform* buttonObject = offer ? offer->GetTransform().Find("OfferButton") : nullptr;
  // Without the offer object or its OfferButton nothing is added, while a missing Caption, Timer
  // or Fill only leaves its own field unset. Caption is looked up under the button, the other two
  // under the offer itself.
  if (!buttonObject) return;
  auto& rewarded = buttonObject->Owner().AddComponent<B>();
  rewarded.button = buttonObject->Owner().GetComponent<eng::Button>();
  if (eng::Transform* caption = buttonObject->Find("Caption"))
    rewarded.amountText = caption->Owner().GetComponent<eng::TextLabel>();
  if (eng::Transform* timer = offer->GetTransform().Find("Timer"))
    rewarded.timerText = timer->Owner().GetComponent<eng::TextLabel>();
  if (eng::Transform* fill = offer->GetTransform().Find("Fill"))
    rewarded.fillImage = fill->Owner().GetComponent<eng::Image>();
  rewarded.card = card;
}

// Uses row.watch without a check, so the caller has to test it first, as
// BuildUpgradeRewardedButtons does.
template <class B>
void AddExpandButton(const RewardedUpgradeRow& row, UpgradeExpand& expand) {
  auto& rewarded = row.watch->Owner().AddComponent<B>();
  rewarded.button = row.watch;
  rewarded._upgradeExpand = &expand;
}

}  // namespace

ServicesObjects BuildServicesObjects(eng::Scene& scene) {
  auto& events = scene.CreateObject("EventManager").AddComponent<EventManager>();
  auto& publisherEvents = scene.CreateObject("QuillonEventManager").AddComponent<QuillonEventManager>();
  auto& interstitials = scene.CreateObject("InterstitialAdsManager").AddComponent<InterstitialAdsManager>();
  scene.CreateObject("GoldenWagonOffers").AddComponent<GoldenWagonOffers>();
  // The caller gets the two event managers and the interstitial manager; the wagon offers stay
  // reachable only through the scene.
  return ServicesObjects{events, publisherEvents, interstitials};
}

void BuildRewardedButtons(CourtObjects& court) {
  eng::Button& claim = court.adopt.adoptButton;
  claim.Owner().AddComponent<RewardedButtonAdoptHeir>().button = &claim;
}

void BuildOfflineRewardedButton(OfflineEarningObjects& offline) {
  eng::Button& watch = offline.rewardedButton;
  watch.Owner().AddComponent<RewardedButtonOfflineEarning>().button = &watch;
}

void BuildLandRewardedButtons(const LandPanelObjects& panels) {
  panels.freeLandBuyButton.Owner().AddComponent<RewardedButtonFreeLandBuy>().button =
      &panels.freeLandBuyButton;
  panels.increaseChanceButton.Owner().AddComponent<RewardedButtonIncreaseChance>().button =
      &panels.increaseChanceButton;
  auto& landReward = panels.landRewardButton.Owner().AddComponent<RewardedButtonLandReward>();
  landReward.button = &panels.landRewardButton;
  landReward.rewardHandler = &panels.landTaken;
  landReward.claimButton = &panels.landTakenClaim;
  // Every row made from the diplomacy page's rewarded template carries the advertisement.
  if (DiplomacyHandler* diplomacy = panels.canvas.diplomacyHandler.Get())
    if (const eng::AssetRef<eng::ObjectTemplate> rows = diplomacy->_rewardedOptionTemplate)
      diplomacy->_rewardedOptionTemplate = std::make_shared<eng::ObjectTemplate>(
          rows->Name(), [rows](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
            // The wrapped template is captured by value because the handler's field now holds the
            // wrapper. It has to build the row first, so that the button and the option handler
            // are there to be looked up below. Calling BuildLandRewardedButtons twice on the same
            // panels would wrap the wrapper and add the component twice to each row.
            eng::SceneObject& row = rows->Build(scene, parent);
            auto& rewarded = row.AddComponent<RewardedButtonDiplomaticCall>();
            rewarded.button = row.GetComponent<eng::Button>();
            rewarded.option = row.GetComponent<DiplomacyOptionHandler>();
            return row;
          });
}

void BuildMapOfferButtons(MapOfferManager& offers, const CardLibrary& cards) {
  // Income offers share one card and population offers another; the card is looked up again for
  // each entry.
  for (const MapOfferEntry& entry : offers.mapIncomeOffers)
    AddOfferButton<RewardedButtonMapMoney>(entry, cards.Card("RewardedButtonMapMoney.card"));
  for (const MapOfferEntry& entry : offers.mapPopulationOffers)
    AddOfferButton<RewardedButtonMapPopulation>(entry, cards.Card("RewardedButtonMapPopulation.card"));
}

void BuildRewardedLandlordButton(RewardedLandlordOffer& offer, CharacterSelectionCanvasHandler& selection) {
  auto& hire = offer.button.Owner().AddComponent<RewardedHireLandLord>();
  hire.button = &offer.button;
  // The paid view reaches the selection canvas through this link alone, so the button itself knows
  // nothing of the canvas.
  hire.onAddRewarded.AddPersistent<&CharacterSelectionCanvasHandler::RaisRVMinisterHandler>(&selection);
}

void BuildLandUpgradeRewardedButtons(CastlePageObjects& castle) {
  // The element type is spelled out so that each widget's address converts to the common base and
  // one loop serves all five. A further building gets its advertisement only once it is added to
  // this list.
  for (MainCastle::BuildingBase* widget : std::initializer_list<MainCastle::BuildingBase*>{
           &castle.townHall, &castle.barracks, &castle.mine, &castle.fortress, &castle.farm}) {
    eng::Button* watch = widget->rewardedButton.Get();
    // A widget without a watch button is skipped silently, unlike the upgrade rows below, which
    // log an error.
    if (!watch) continue;
    auto& rewarded = watch->Owner().AddComponent<RewardedButtonLandUpgrade>();
    rewarded.button = watch;
    rewarded.building = widget;
  }
}

void BuildUpgradeRewardedButtons(const BuildingPanelObjects& panels) {
  for (const RewardedUpgradeRow& row : panels.rewardedRows) {
    // The cast gives null for a missing upgrade as well as for one of another kind, so both end in
    // the error branch.
    auto* expand = dynamic_cast<UpgradeExpand*>(row.upgrade);
    // The building type picks the component, and with it the placement. A stone yard row with an
    // expansion upgrade but no watch button fails both tests and is logged, as is an expansion row
    // of any other building; the loop then goes on with the next row.
    if (expand && row.watch && row.type == BuildingType::Stoneyard)
      AddExpandButton<RewardedButtonStoneyardExpand>(row, *expand);
    else if (expand && row.watch && row.type == BuildingType::Watermill)
      AddExpandButton<RewardedButtonWatermillExpand>(row, *expand);
    else
      eng::Log::Error(
          fmt::format("BuildingPanels.json: the {} panel's {} row has no advertisement to watch; "
                      "its watch button does nothing",
                      BuildingTypeName(row.type),
                      row.upgrade ? BuildingUpgradeTypeName(row.upgrade->UpgradeType()) : "?"));
  }
}
