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

void BuildLandRewardedButtons(const LandPanelObjects& panels) {
  panels.freeLandBuyButton.Owner().AddComponent<RewardedButtonFreeLandBuy>().button =
      &panels.freeLandBuyButton;
  panels.increaseChanceButton.Owner().AddComponent<RewardedButtonIncreaseChance>().button =
      &panels.increaseChanceButton;
  auto& landReward = panels.landRewardButton.Owner().AddComponent<RewardedButtonLandReward>();
  landReward.button = &panels.landRewardButton;
  landReward.rewardHandler = &panels.landTaken;
  landReward.claimButton = &panels.landTakenClaim;
}
