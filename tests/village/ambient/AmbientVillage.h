#pragma once
// The village of the game scene with its ambient life laid out by the test
// (fire spots, incidents, clouds, bird paths), in the village view, with the
// kingdom's tick and the incident timer switched off: tests start fires and
// incidents themselves.
//
//   AmbientVillage v(&life);
//   v.life->fires.RandomBurnOneFromList();
#include <optional>

#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/scene/BuildAmbientLife.h"
#include "village/scene/BuildVillageObjects.h"

struct AmbientVillage {
  eng::testing::TestWorld w;
  std::optional<VillageObjects> village;
  std::optional<AmbientLifeObjects> life;
  PresentationRig rig;

  // The shipped ambient life without a layout.
  explicit AmbientVillage(const AmbientLifeTemplate* layout = nullptr)
      : rig(PresentationRig::Build(w, [this, layout](eng::Scene& scene, PresentationRig& r) {
          village.emplace(BuildVillageObjects(scene));
          life.emplace(layout ? BuildAmbientLife(scene, *village, r.view.canvases.tycoon, *layout)
                              : BuildAmbientLife(scene, *village, r.view.canvases.tycoon));
        })) {
    village->income.SetEnabled(false);
    life->timer.SetEnabled(false);
    rig.To(GameStates::TYCOON);
  }
  Waypoint* CarriageWaypoint() const {
    const auto* depot =
        dynamic_cast<const SpawnerBuilding*>(village->finder.GetBuildingByType(BuildingType::Carriage));
    return depot ? dynamic_cast<Waypoint*>(depot->GetWaypoint()) : nullptr;
  }
};
