#include "services/scene/BuildServicesObjects.h"

ServicesObjects BuildServicesObjects(eng::Scene& scene) {
  auto& events = scene.CreateObject("EventManager").AddComponent<EventManager>();
  auto& publisherEvents = scene.CreateObject("QuillonEventManager").AddComponent<QuillonEventManager>();
  auto& interstitials = scene.CreateObject("InterstitialAdsManager").AddComponent<InterstitialAdsManager>();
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

void BuildRewardedLandlordButton(RewardedLandlordOffer& offer, CharacterSelectionCanvasHandler& selection) {
  auto& hire = offer.button.Owner().AddComponent<RewardedHireLandLord>();
  hire.button = &offer.button;
  hire.onAddRewarded.AddPersistent<&CharacterSelectionCanvasHandler::RaisRVMinisterHandler>(&selection);
}
