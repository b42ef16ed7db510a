#pragma once
// Puts the game's services into a game scene: "EventManager" (the second
// analytics SDK's events), "QuillonEventManager" (the publisher's analytics
// of the decision cards), "InterstitialAdsManager" (interstitial trigger
// points) and "GoldenWagonOffers" (the golden wagons' offer buttons).
#include "court/scene/BuildCourtObjects.h"
#include "engine/scene/Scene.h"
#include "map/offers/MapOfferManager.h"
#include "map/scene/BuildCastlePage.h"
#include "map/scene/BuildLandOwner.h"
#include "map/scene/BuildLandPanels.h"
#include "services/ads/InterstitialAdsManager.h"
#include "services/ads/RewardedButtonAdoptHeir.h"
#include "services/ads/RewardedButtonFreeLandBuy.h"
#include "services/ads/RewardedButtonGoldenWagon.h"
#include "services/ads/RewardedButtonIncreaseChance.h"
#include "services/ads/RewardedButtonLandReward.h"
#include "services/ads/RewardedButtonOfflineEarning.h"
#include "services/ads/RewardedHireLandLord.h"
#include "services/analytics/EventManager.h"
#include "services/analytics/QuillonEventManager.h"
#include "village/scene/BuildBuildingPanels.h"
#include "village/scene/BuildOfflineEarning.h"

struct ServicesObjects {
  EventManager& events;
  QuillonEventManager& publisherEvents;
  InterstitialAdsManager& interstitials;
};

ServicesObjects BuildServicesObjects(eng::Scene& scene);

// The rewarded advertisement behind the court's buttons: the adoption
// pop-up's claim button.
void BuildRewardedButtons(CourtObjects& court);

// The rewarded advertisement behind the offline earnings pop-up's advertisement button.
void BuildOfflineRewardedButton(OfflineEarningObjects& offline);

// The rewarded advertisement behind the selected-land panel's two buttons
// (a free land bought by views, the attack chance raised by views) and the
// conquest pop-up's multiplying button.
void BuildLandRewardedButtons(const LandPanelObjects& panels);
// The rewarded advertisement behind the map's offers: a money or population
// button on each offer object of the manager, with the content's card for
// the king ("RewardedButtonMapMoney.card", "RewardedButtonMapPopulation.card").
void BuildMapOfferButtons(MapOfferManager& offers, const CardLibrary& cards);
// The rewarded advertisement behind the member list's rewarded landlord
// offer: a watched advertisement closes the list and starts the landlord.
void BuildRewardedLandlordButton(RewardedLandlordOffer& offer, CharacterSelectionCanvasHandler& selection);

// The rewarded advertisement behind each castle widget's watch button: a
// watched view upgrades the widget without money.
void BuildLandUpgradeRewardedButtons(CastlePageObjects& castle);

// The rewarded advertisement behind the watch buttons of the building
// panels' upgrade rows: the stone yard's and the watermill's expansion.
void BuildUpgradeRewardedButtons(const BuildingPanelObjects& panels);
