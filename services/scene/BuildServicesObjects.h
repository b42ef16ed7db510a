#pragma once
// Puts the game's services into a game scene: "EventManager" (the second
// analytics SDK's events), "QuillonEventManager" (the publisher's analytics
// of the decision cards), "InterstitialAdsManager" (interstitial trigger
// points) and "GoldenWagonOffers" (the golden wagons' offer buttons).
#include "court/scene/BuildCourtObjects.h"
#include "engine/scene/Scene.h"
#include "services/ads/InterstitialAdsManager.h"
#include "services/ads/RewardedButtonAdoptHeir.h"
#include "services/ads/RewardedButtonGoldenWagon.h"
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
