// The court loop of the whole game scene: a saved dynasty of 58 members on
// the family tree, played for an hour of running time by the seeded player
// of the long game test (every card answered, the view changed now and
// then). Reports the processor time of one frame of the game (the player's
// looks at the screen between frames left out; the CPU column holds them).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/scenes/AppScenes.h"
#include "app/scenes/GameScene.h"
#include "bench/AllocationCount.h"
#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "tests/app/SeededPlayer.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr long kFramesPerHour = 60L * 60 * 60;

// Four generations: the ruling couple, four children with their spouses,
// four grandchildren of each with theirs, and a baby of each grandchild.
void SaveABigDynasty(const std::filesystem::path& dir) {
  GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
  auto& nodes = *game.Family->Nodes;
  int next = 1;
  const auto add = [&](bool male, int age, bool king, bool partner, int partnerId, int layer, int index,
                       int parent) {
    const int id = next++;
    nodes.push_back(NodeData::Create("Member" + std::to_string(id), "Deradur", male, id % 8, age, king, false,
                                     partner, king ? 6 : 0, partnerId, layer, index, parent, {}, id, true));
    if (parent > 0) nodes[static_cast<std::size_t>(parent - 1)]->Children->push_back(id);
    return id;
  };
  const int king = add(true, 62, true, false, 2, 0, 0, -1);
  add(false, 60, false, true, king, 0, 0, -1);
  for (int a = 0; a < 4; ++a) {
    const int child = add(a % 2 == 0, 40 - a, false, false, next + 1, 1, a, king);
    add(a % 2 != 0, 39 - a, false, true, child, 1, a, -1);
    for (int b = 0; b < 4; ++b) {
      const int grandchild = add(b % 2 == 0, 20 - b, false, false, next + 1, 2, b, child);
      add(b % 2 != 0, 20 - b, false, true, grandchild, 2, b, -1);
      add(b % 2 == 0, 1, false, false, -1, 3, 0, grandchild);
    }
  }
  DataManagerFacadeAdapter(dir).Save(game, "GameData");
}

// Processor seconds this thread has used.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game scene on a data folder holding the big dynasty. The saved
// members carry no land (the saved map has no lands before the scene reads
// the shipped ones), so once the game has loaded each is given the first
// land, as the game gives every member it makes.
struct Court {
  eng::testing::TestWorld world{Options()};
  Court() {
    SaveABigDynasty(world.DataDir());
    app::RegisterScenes(world.Engine().Scenes());
    world.Engine().Scenes().LoadScene(app::kGameSceneName);
    world.Engine().Step(kDt);
    for (const save::Ptr<NodeData>& member : *GlobalVariables::GameData.Get()->Family->Nodes)
      if (member && !member->AssignedLand) member->SetAssignedLand(nullptr);
  }
  static eng::testing::TestWorldOptions Options() {
    eng::testing::TestWorldOptions options;
    options.seed = 5;
    options.dt = kDt;
    return options;
  }
};

void BM_CourtLoopFrame(benchmark::State& state) {
  Court court;
  eng::testing::TestWorld& w = court.world;
  game_test::SeededPlayer player(5);
  long frames = 0;
  long allocations = 0;
  // The processor time of the game's frame alone (the player's looks at the
  // screen between frames are not the game's), so that other work on a busy
  // machine does not count.
  for (auto _ : state) {
    const double start = ThreadSeconds();
    const long before = bench::Allocations();
    w.Engine().Step(kDt);
    allocations += bench::Allocations() - before;
    state.SetIterationTime(ThreadSeconds() - start);
    player.Act(w.Engine());
    ++frames;
  }
  state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["answers"] = player.Answers();
  state.counters["errors"] = w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_CourtLoopFrame)->Iterations(kFramesPerHour)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same court with nobody at the screen, after a minute of settling in.
void BM_IdleCourtFrame(benchmark::State& state) {
  Court court;
  eng::testing::TestWorld& w = court.world;
  for (int i = 0; i < 3600; ++i) w.Engine().Step(kDt);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    w.Engine().Step(kDt);
    allocations += bench::Allocations() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["errors"] = w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}
BENCHMARK(BM_IdleCourtFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
