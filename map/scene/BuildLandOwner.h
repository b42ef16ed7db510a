#pragma once
// The landlord slot of the castle page.
//
// BuildLandOwner hangs the slot "LandOwner" under `parent`: its faces
// "Empty" (the no-landlord text and marker, the appoint button), "Assigned"
// (portrait, name, age, attributes and the dismiss button), "Locked" (never
// shown) and "RewardedLandlord" (the rewarded landlord's countdown and the
// button that sends him away), and its dismissal question "FirePanel". The
// slot shows `land` (none: the page hands it one before enabling it).
//
// BuildCastleLandOwner puts the slot into the own-land panel's frame (shown
// with the frame) and hands it to the selected-land panel, which tells it the
// land a tap chose; BuildRewardedLandlordOffer
// hands the member list its rewarded landlord entry with the hire label and
// returns that entry's button.
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "map/landlord/LandOwner.h"
#include "map/landlord/RVTimerHireManager.h"
#include "map/landlord/RVTimerMainCastle.h"
#include "map/scene/BuildLandPanels.h"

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

LandOwnerObjects BuildCastleLandOwner(eng::Scene& scene, const LandPanelObjects& panels,
                                      CharacterSelectionCanvasHandler& selection);

struct RewardedLandlordOffer {
  eng::Button& button;
  RVTimerHireManager& label;
};

RewardedLandlordOffer BuildRewardedLandlordOffer(eng::Scene& scene,
                                                 CharacterSelectionCanvasHandler& selection);
