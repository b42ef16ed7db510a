// One change of a land's money with the house panel open: its two upgrade
// buttons re-check what they can buy and the 22 upgrade arrows over the
// village's buildings re-check the first layer's prices. Every payment of
// every building and mover raises it; it should stay under 20 us.
#include <benchmark/benchmark.h>

#include <optional>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "tests/village/income/KingdomScene.h"
#include "village/panels/BuildingUpgradableCanvas.h"
#include "village/scene/BuildBuildingPanels.h"

namespace {

void BM_MoneyChangeWithTheHousePanelOpen(benchmark::State& state) {
  eng::testing::TestWorld world;
  KingdomScene scene;
  LoadKingdomScene(world, scene, [&scene](eng::Scene& s) {
    eng::SceneObject* canvas = nullptr;
    for (eng::SceneObject* o : s.RootObjects())
      if (o->Name() == "TycoonCanvas") canvas = o;
    if (canvas) BuildBuildingPanels(s, *scene.village, *canvas);
  });
  world.Frames(2);
  TimeManager::RegisteredInstance()->StopTime();
  GameData& game = *GlobalVariables::GameData.Get();
  game.Tutorial->TycoonStepsCompleted = true;
  game.Tutorial->IsTycoonActive = true;
  GameStateManager::Instance()->ChangeState(GameStates::TYCOON);
  world.Frames(2);
  UpgradeableBuilding* house = scene.village->Building("House_1");
  house->UnlockBuilding();
  scene.village->buildingManager.ActivateTabHandler(*house);
  world.Frames(60);
  LandData& land = *game.Map->GetInitialLandData();
  for (auto _ : state) land.AddToMoney(1);
  state.counters["arrows"] = static_cast<double>(world.FindAll<BuildingUpgradableCanvas>(true).size());
  state.SetLabel("under 20 us");
}
BENCHMARK(BM_MoneyChangeWithTheHousePanelOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
