// One rival capture on the full map of a new game with every stage opened:
// the attacker drawn among the 88 lands (each kingdom's lands counted), the
// target among its neighbours (each kingdom's population summed), and the
// owner change. The map is put back between captures, outside the timing.
// The bar: under 200 microseconds a capture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/save/GameData.h"
#include "core/scene/BuildCoreObjects.h"
#include "core/state/GlobalVariables.h"
#include "court/scene/BuildCourtObjects.h"
#include "engine/testing/TestWorld.h"
#include "map/scene/BuildMapObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace {

void BM_RivalCapture(benchmark::State& state) {
  eng::testing::TestWorld w;
  LandManager* lands = nullptr;
  w.Engine().Scenes().Register(
      "GameScene",
      [&lands](eng::Scene& scene) {
        CoreObjects core = BuildCoreObjects(scene);
        PresentationObjects view = BuildPresentationObjects(scene, core);
        BuildCourtObjects(scene, core, view);
        lands = &BuildMapObjects(scene, core.data).lands;
      },
      1);
  w.Engine().Scenes().LoadScene("GameScene");
  w.Frames(2);
  MapData& map = *GlobalVariables::GameData.Get()->Map;
  map.CurrentLandLevel = LandLevel::Level4;
  std::vector<std::pair<KingdomFamily, double>> start;
  for (const auto& land : *map.LandList) start.emplace_back(land->Family, land->PopulationDouble);
  long captures = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    captures += lands->SetRandomAICaptureFast() ? 1 : 0;
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    for (std::size_t i = 0; i < start.size(); ++i) {
      (*map.LandList)[i]->Family = start[i].first;
      (*map.LandList)[i]->PopulationDouble = start[i].second;
    }
    for (const eng::Ref<Land>& tile : lands->Tiles()) tile->LoadData();
    map.SetOwnedLandList();
  }
  state.counters["captures"] = static_cast<double>(captures);
  state.counters["errors"] = w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}
BENCHMARK(BM_RivalCapture)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
