/*
 * Assembles the game scene by calling the subsystem builders in dependency order and passing their
 * results on to later builders. Core objects feed the presentation, and those two feed the court;
 * the map panels, the court's selection and the village then reach the pages, offers and panels
 * that build on them. Reward buttons are added near the end, once the objects they are given
 * exist. Before moving a call, check which results it takes.
 */
#include "app/scenes/GameScene.h"

#include "core/scene/BuildCoreObjects.h"
#include "court/scene/BuildCourtObjects.h"
#include "devtools/scene/BuildDevtoolsObjects.h"
#include "map/scene/BuildCastlePage.h"
#include "map/scene/BuildLandOwner.h"
#include "map/scene/BuildMapObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "services/scene/BuildHireCartButtons.h"
#include "services/scene/BuildServicesObjects.h"
#include "village/scene/BuildAmbientLife.h"
#include "village/scene/BuildBuildingEvents.h"
#include "village/scene/BuildBuildingPanels.h"
#include "village/scene/BuildCastleTexts.h"
#include "village/scene/BuildKingdomTick.h"
#include "village/scene/BuildOfflineEarning.h"
#include "village/scene/BuildSellGoods.h"
#include "village/scene/BuildTycoon.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/scene/VillageGoodsWatch.h"
#include "village/tycoon/VillageWithoutTutorial.h"

namespace app {

void BuildGameScene(eng::Scene& scene, const GameSceneObserver& observer) {
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  CourtObjects court = BuildCourtObjects(scene, core, view);
  MapObjects map = BuildMapObjects(scene, core.data);
  // Takes both the map's panels and the court's selection, so it has to follow those two builders;
  // its own result goes straight into the castle page.
  LandOwnerObjects landOwner = BuildCastleLandOwner(scene, map.panels, court.selection);
  CastlePageObjects castlePage = BuildCastlePage(scene, map.panels, landOwner);
  RewardedLandlordOffer landlordOffer = BuildRewardedLandlordOffer(scene, court.selection);
  TycoonObjects tycoon = BuildTycoon(scene, view.canvases.tycoon);
  // An alias, not a copy: the later builders work on the village held inside tycoon.
  VillageObjects& village = tycoon.village;
  BuildingPanelObjects panels = BuildBuildingPanels(scene, village, view.canvases.tycoon);
  ConnectKingdomTick(village, court);
  village.finder.Owner().AddComponent<VillageGoodsWatch>().goods = &view.hud.goods;
  OfflineEarningObjects offline = BuildOfflineEarning(scene);
  BuildBuildingEvents(scene, village, view.canvases.tycoon, court.cards);
  BuildAmbientLife(scene, village, view.canvases.tycoon);
  // The objects are given by name, so renaming one where it is created means changing this list
  // too.
  tycoon.area.Carry(scene, {"Birds", "CloudManager", "RandomFireManager"});
  BuildSellGoods(scene, view.canvases.tycoon);
  ConnectCastleTexts(map.lands);
  BuildServicesObjects(scene);
  BuildRewardedButtons(court);
  BuildOfflineRewardedButton(offline);
  BuildLandRewardedButtons(map.panels);
  BuildMapOfferButtons(map.offers, court.cards);
  BuildRewardedLandlordButton(landlordOffer, court.selection);
  BuildLandUpgradeRewardedButtons(castlePage);
  BuildUpgradeRewardedButtons(panels);
  BuildHireCartRewardedButtons(scene, panels);
  BuildTradeRewardedButtons(scene);
  // The village tutorial is not in the game yet: the village opens without it.
  scene.CreateObject("VillageWithoutTutorial").AddComponent<VillageWithoutTutorial>().finder =
      &village.finder;
  BuildDevtoolsObjects(scene);
  // An empty std::function tests false, so the default argument skips this call. Running last lets
  // an observer find the reward buttons and developer objects already built.
  if (observer) observer(GameSceneObjects{core, view, court});
}

}  // namespace app
