// Cost of the kingdom's per-second work in the game scene: one income tick
// and one population tick with 60 family members paying into their lands and
// 40 owned lands (the loan, minister and map checks included), and the income
// figure with the 22 village buildings counted.
//
// The ticks run in a frame's update step, as the calendar runs them, so that
// the head-up display rewrites its counters at its late step as in the game;
// the same frame without the ticks is measured beside them, and the ticks'
// cost is the difference.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/NodeData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "presentation/hud/ResourcePanelUI.h"
#include "tests/village/income/KingdomScene.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/income/IncomeManager.h"
#include "village/income/PopulationManager.h"

namespace {

constexpr int kMembers = 60;
constexpr std::size_t kOwnedLands = 40;

// Runs one income tick and one population tick in each frame's update step while armed.
struct TicksInTheFrame : eng::Component {
  IncomeManager* income = nullptr;
  PopulationManager* population = nullptr;
  void OnUpdate() override {
    if (!income) return;
    income->GenerateIncome();
    population->GeneratePopulation();
  }
};

// The game scene with a family of 60, each member on one of the 40 owned lands.
struct Kingdom {
  eng::testing::TestWorld world;
  KingdomScene scene;
  std::optional<VillageObjects>& village = scene.village;
  TicksInTheFrame* ticks = nullptr;

  Kingdom() {
    LoadKingdomScene(world, scene, [this](eng::Scene& s) {
      ticks = &s.CreateObject("TicksInTheFrame").AddComponent<TicksInTheFrame>();
    });
    world.Frames(2);
    TimeManager::RegisteredInstance()->StopTime();
    FamilyTreeManager& tree = *FamilyTreeManager::RegisteredInstance();
    tree.GameStart(true);
    world.Frames(1);
    GameData& game = *GlobalVariables::GameData.Get();
    MapData& map = *game.Map;
    map.OwnedLandList->clear();
    for (std::size_t i = 0; i < kOwnedLands && i < map.LandList->size(); ++i)
      map.OwnedLandList->push_back((*map.LandList)[i]);
    Node& king = *tree.FamilyList().front().Get();
    for (int i = static_cast<int>(tree.FamilyList().size()); i < kMembers; ++i)
      tree.CreateChild(NodeData::CreateUnassigned("Wren" + std::to_string(i), "Deradur", i % 2 == 0, 0, 20,
                                                  false, false, false, 1, 0, king.AnchorLayer + 1,
                                                  static_cast<int>(king.Children.size()), king.ID, {},
                                                  static_cast<int>(tree.FamilyList().size())),
                       false);
    world.Frames(1);
    int i = 0;
    for (Character* c : world.FindAll<Character>(false)) {
      if (c->_isFakeCharacter || !c->GetNodeData()) continue;
      c->GetNodeData()->AssignedLand = (*map.OwnedLandList)[static_cast<std::size_t>(i++) % kOwnedLands];
    }
    for (const auto& land : *map.OwnedLandList) land->SetMoney(1e9);
  }
};

// One measured frame (kept out of line, so a profile can count it alone).
[[gnu::noinline]] void MeasuredFrame(Kingdom& kingdom) {
  kingdom.world.Frames(1);
}

// Argument 0: a frame with both ticks; 1: the same without the head-up
// display, which shows the money and people totals; 2: the frame alone.
void BM_OneIncomeAndOnePopulationTick(benchmark::State& state) {
  Kingdom kingdom;
  const bool quiet = state.range(0) == 1;
  const bool ticking = state.range(0) != 2;
  if (quiet) {
    for (ResourcePanelUI* hud : kingdom.world.FindAll<ResourcePanelUI>(true)) eng::Destroy(*hud);
    kingdom.world.Frames(1);
  }
  IncomeManager& income = kingdom.village->income;
  PopulationManager& population = kingdom.village->population;
  if (ticking) {
    kingdom.ticks->income = &income;
    kingdom.ticks->population = &population;
  }
  for (auto _ : state) MeasuredFrame(kingdom);
  state.counters["income sources"] = static_cast<double>(income.Generators().size());
  state.counters["population sources"] = static_cast<double>(population.Generators().size());
  state.counters["owned lands"] =
      static_cast<double>(GlobalVariables::GameData.Get()->Map->OwnedLandList->size());
  state.SetLabel(!ticking ? "the frame alone"
                 : quiet  ? "a frame with both ticks, no head-up display"
                          : "a frame with both ticks, the ticks under 30 us");
}
BENCHMARK(BM_OneIncomeAndOnePopulationTick)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_IncomeFigureWithTheVillageBuildings(benchmark::State& state) {
  Kingdom kingdom;
  GlobalVariables::GameData.Get()->Tutorial->TycoonStepsCompleted = true;
  for (UpgradeableBuilding* b : kingdom.village->buildings) b->UnlockBuilding();
  IncomeManager& income = kingdom.village->income;
  int figure = 0;
  for (auto _ : state) benchmark::DoNotOptimize(figure = income.GetIncomePerSecond());
  state.counters["buildings"] = static_cast<double>(kingdom.village->buildings.size());
  state.counters["figure"] = figure;
  state.SetLabel("under 5 us");
}
BENCHMARK(BM_IncomeFigureWithTheVillageBuildings)->Unit(benchmark::kMicrosecond);

}  // namespace
