#pragma once
// The landlord slot and the page that hosts it until the castle page is
// built in full.
//
// BuildLandOwner hangs the slot "LandOwner" under `parent`: its faces
// "Empty" (the no-landlord text and marker, the appoint button), "Assigned"
// (portrait, name, age, attributes and the dismiss button), "Locked" (never
// shown) and "RewardedLandlord" (the rewarded landlord's countdown and the
// button that sends him away), and its dismissal question "FirePanel". The
// slot shows `land` (none: the page hands it one before enabling it).
//
// BuildMainCastlePage makes the canvas "MainCastleCanvas" with the hidden
// page "MainCastlePage" (a back button and the slot); BuildRewardedLandlordOffer
// hands the member list its rewarded landlord entry with the hire label and
// returns that entry's button.
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "map/landlord/LandOwner.h"
#include "map/landlord/MainCastleUI.h"
#include "map/landlord/RVTimerHireManager.h"
#include "map/landlord/RVTimerMainCastle.h"

class Land;

struct LandOwnerObjects {
  LandOwner& slot;
  eng::SceneObject& root;
  eng::SceneObject& firePanel;
  eng::SceneObject& noLandlordWarning;
  RVTimerMainCastle& rewardedTimer;
};

LandOwnerObjects BuildLandOwner(eng::Scene& scene, eng::SceneObject& parent,
                                CharacterSelectionCanvasHandler& selection, Land* land = nullptr);

struct MainCastlePageObjects {
  MainCastleUI& page;
  LandOwnerObjects landOwner;
};

MainCastlePageObjects BuildMainCastlePage(eng::Scene& scene, CharacterSelectionCanvasHandler& selection);

struct RewardedLandlordOffer {
  eng::Button& button;
  RVTimerHireManager& label;
};

RewardedLandlordOffer BuildRewardedLandlordOffer(eng::Scene& scene,
                                                 CharacterSelectionCanvasHandler& selection);
