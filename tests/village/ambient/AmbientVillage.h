#pragma once
// The village of the game scene with its ambient life laid out by the test
// (fire spots, incidents, clouds, bird paths), in the village view, with the
// kingdom's tick and the incident timer switched off: tests start fires and
// incidents themselves.
//
//   AmbientVillage v(&life);
//   v.life->fires.RandomBurnOneFromList();
#include <optional>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/buildings/TradePost.h"
#include "village/scene/BuildAmbientLife.h"
#include "village/scene/BuildVillageObjects.h"

struct AmbientVillage {
  eng::testing::TestWorld w;
  std::optional<VillageObjects> village;
  std::optional<AmbientLifeObjects> life;
  PresentationRig rig;

  // The shipped ambient life without a layout; with `tradePostCarts` the
  // trade post is built with that many hired order carts (the village is then
  // built once the save is loaded, as the post reads its unlock and hires from it).
  explicit AmbientVillage(const AmbientLifeTemplate* layout = nullptr, int tradePostCarts = 0)
      : rig(PresentationRig::Build(w, [this, layout, tradePostCarts](eng::Scene& scene, PresentationRig& r) {
          if (tradePostCarts == 0) Build(scene, r, layout);
        })) {
    if (tradePostCarts > 0) {
      GameData& game = *GlobalVariables::GameData.Get();
      game.SetInt("TradePostTradePostUnlocked", 1);
      game.SetInt(TradePost::kHireKey, tradePostCarts);
      Build(*w.Engine().Scenes().LoadedScenes().front(), rig, layout);
      w.Frames(1);
    }
    village->income.SetEnabled(false);
    life->timer.SetEnabled(false);
    rig.To(GameStates::TYCOON);
  }
  void Build(eng::Scene& scene, PresentationRig& r, const AmbientLifeTemplate* layout) {
    village.emplace(BuildVillageObjects(scene));
    life.emplace(layout ? BuildAmbientLife(scene, *village, r.view.canvases.tycoon, *layout)
                        : BuildAmbientLife(scene, *village, r.view.canvases.tycoon));
  }
  Waypoint* CarriageWaypoint() const {
    const auto* depot =
        dynamic_cast<const SpawnerBuilding*>(village->finder.GetBuildingByType(BuildingType::Carriage));
    return depot ? dynamic_cast<Waypoint*>(depot->GetWaypoint()) : nullptr;
  }
};
