#pragma once
// Puts the offline earnings into a game scene: "OfflineEarningManager" and
// its pop-up on "OfflineEarningCanvas" (hidden until an offer is made): the
// time away, the base amount, the continue buttons ("Collect", one before and
// one after the village is active), the advertisement button with its amount
// and the gem button with its amount and price.
//
//   OfflineEarningObjects offline = BuildOfflineEarning(scene);
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "village/offline/OfflineEarningManager.h"

struct OfflineEarningObjects {
  OfflineEarningManager& manager;
  eng::SceneObject& popUp;
  eng::Button& rewardedButton;
};

OfflineEarningObjects BuildOfflineEarning(eng::Scene& scene);
