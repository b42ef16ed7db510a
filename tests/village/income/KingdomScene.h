#pragma once
// The game scene's kingdom in a test world: the core, the presentation, the
// court and the village with its kingdom tick, then the test's own objects.
//
//   KingdomScene kingdom;
//   LoadKingdomScene(w_, kingdom, [&](eng::Scene& scene) { offline_.emplace(BuildOfflineEarning(scene)); });
//   w_.Frames(2);
#include <functional>
#include <optional>

#include "court/scene/BuildCourtObjects.h"
#include "engine/testing/TestWorld.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "village/scene/BuildKingdomTick.h"
#include "village/scene/BuildVillageObjects.h"

struct KingdomScene {
  std::optional<CourtObjects> court;
  std::optional<VillageObjects> village;
};

// Registers the scene as "GameScene" and loads it; the objects land in `into`.
inline void LoadKingdomScene(eng::testing::TestWorld& world, KingdomScene& into,
                             std::function<void(eng::Scene&)> extra = {}) {
  world.Engine().Scenes().Register(
      "GameScene",
      [&into, extra](eng::Scene& scene) {
        CoreObjects core = BuildCoreObjects(scene);
        PresentationObjects view = BuildPresentationObjects(scene, core);
        into.court.emplace(BuildCourtObjects(scene, core, view));
        into.village.emplace(BuildVillageObjects(scene));
        ConnectKingdomTick(*into.village, *into.court);
        if (extra) extra(scene);
      },
      1);
  world.Engine().Scenes().LoadScene("GameScene");
}
