#include "app/scenes/GameScene.h"

#include "core/scene/BuildCoreObjects.h"
#include "court/scene/BuildCourtObjects.h"
#include "devtools/scene/BuildDevtoolsObjects.h"
#include "map/scene/BuildMapObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "services/scene/BuildServicesObjects.h"
#include "village/scene/BuildAmbientLife.h"
#include "village/scene/BuildBuildingEvents.h"
#include "village/scene/BuildBuildingPanels.h"
#include "village/scene/BuildKingdomTick.h"
#include "village/scene/BuildOfflineEarning.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/scene/VillageGoodsWatch.h"

namespace app {

void BuildGameScene(eng::Scene& scene, const GameSceneObserver& observer) {
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  CourtObjects court = BuildCourtObjects(scene, core, view);
  MapObjects map = BuildMapObjects(scene, core.data);
  VillageObjects village = BuildVillageObjects(scene);
  BuildBuildingPanels(scene, village, view.canvases.tycoon);
  ConnectKingdomTick(village, court);
  village.finder.Owner().AddComponent<VillageGoodsWatch>().goods = &view.hud.goods;
  OfflineEarningObjects offline = BuildOfflineEarning(scene);
  BuildBuildingEvents(scene, village, view.canvases.tycoon, court.cards);
  BuildAmbientLife(scene, village, view.canvases.tycoon);
  BuildServicesObjects(scene);
  BuildRewardedButtons(court);
  BuildOfflineRewardedButton(offline);
  BuildLandRewardedButtons(map.panels);
  BuildMapOfferButtons(map.offers, court.cards);
  BuildDevtoolsObjects(scene);
  if (observer) observer(GameSceneObjects{core, view, court});
}

}  // namespace app
