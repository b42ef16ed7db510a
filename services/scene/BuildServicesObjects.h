#pragma once
// Puts the game's services into a game scene: "EventManager" (the second
// analytics SDK's events), "QuillonEventManager" (the publisher's analytics
// of the decision cards) and "InterstitialAdsManager" (interstitial trigger
// points).
#include "court/scene/BuildCourtObjects.h"
#include "engine/scene/Scene.h"
#include "map/offers/MapOfferManager.h"
#include "services/ads/InterstitialAdsManager.h"
#include "services/ads/RewardedButtonAdoptHeir.h"
#include "services/analytics/EventManager.h"
#include "services/analytics/QuillonEventManager.h"

struct ServicesObjects {
  EventManager& events;
  QuillonEventManager& publisherEvents;
  InterstitialAdsManager& interstitials;
};

ServicesObjects BuildServicesObjects(eng::Scene& scene);

// The rewarded advertisement behind the court's buttons: the adoption
// pop-up's claim button.
void BuildRewardedButtons(CourtObjects& court);

// The rewarded advertisement behind the map's offers: a money or population
// button on each offer object of the manager, with the content's card for
// the king ("RewardedButtonMapMoney.card", "RewardedButtonMapPopulation.card").
void BuildMapOfferButtons(MapOfferManager& offers, const CardLibrary& cards);
