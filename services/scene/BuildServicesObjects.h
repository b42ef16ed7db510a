#pragma once
// Puts the game's services into a game scene: "EventManager" (the second
// analytics SDK's events), "QuillonEventManager" (the publisher's analytics
// of the decision cards) and "InterstitialAdsManager" (interstitial trigger
// points).
#include "engine/scene/Scene.h"
#include "services/ads/InterstitialAdsManager.h"
#include "services/analytics/EventManager.h"
#include "services/analytics/QuillonEventManager.h"

struct ServicesObjects {
  EventManager& events;
  QuillonEventManager& publisherEvents;
  InterstitialAdsManager& interstitials;
};

ServicesObjects BuildServicesObjects(eng::Scene& scene);
