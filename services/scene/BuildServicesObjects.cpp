#include "services/scene/BuildServicesObjects.h"

ServicesObjects BuildServicesObjects(eng::Scene& scene) {
  auto& events = scene.CreateObject("EventManager").AddComponent<EventManager>();
  auto& publisherEvents = scene.CreateObject("QuillonEventManager").AddComponent<QuillonEventManager>();
  auto& interstitials = scene.CreateObject("InterstitialAdsManager").AddComponent<InterstitialAdsManager>();
  scene.CreateObject("GoldenWagonOffers").AddComponent<GoldenWagonOffers>();
  return ServicesObjects{events, publisherEvents, interstitials};
}

void BuildRewardedButtons(CourtObjects& court) {
  eng::Button& claim = court.adopt.adoptButton;
  claim.Owner().AddComponent<RewardedButtonAdoptHeir>().button = &claim;
}
