// The full game after four hours of play: the seeded player of the long game
// test plays a new dynasty for four hours in four launches, taking lands on
// the map, the capital and the village's buildings, as the long game does.
// On that save:
// - BM_FullGameFrame: one frame of the game with nobody at the screen, in the
//   view the game stands in and in the village (processor time; the median
//   frame and the allocations of a frame are counters);
// - BM_FullGameStart: from loading the game scene on the save to the end of
//   its first frame;
// - BM_FullGameRun: `kingdom run --seconds 14400` on the save against the
//   same run of a game idling on its main menu (a new data folder), both in
//   one run of the benchmark; the counter "ratio" is the first's wall time
//   over the second's.
#define KINGDOM_BENCH_ALLOCATIONS_ELSEWHERE
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/AppScenes.h"
#include "app/scenes/GameScene.h"
#include "bench/AllocationCount.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"
#include "engine/testing/TestWorld.h"
#include "tests/app/SeededPlayer.h"
#include "village/vehicles/Vehicle.h"

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 60;
constexpr long kFramesPerHour = 60L * 60 * 60;
constexpr int kLaunches = 4;

eng::testing::TestWorldOptions Options() {
  eng::testing::TestWorldOptions options;
  options.seed = 11;
  options.dt = kDt;
  return options;
}

void LoadGameScene(eng::testing::TestWorld& w) {
  app::RegisterScenes(w.Engine().Scenes());
  w.Engine().Scenes().LoadScene(app::kGameSceneName);
}

// The folder holding the save of the four hours, played once per program.
const fs::path& FourHoursSave() {
  static const fs::path folder = [] {
    const fs::path out =
        fs::temp_directory_path() / ("kingdom-full-game-bench-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const auto world = game_test::StartSeededGame(11, kDt);
    eng::testing::TestWorld& w = *world;
    game_test::SeededPlayer player(11, {.playsLandsAndBuildings = true});
    for (int launch = 0; launch < kLaunches; ++launch) {
      if (launch > 0) {
        SaveLoadController::Instance()->SaveGameData();
        w.Restart();
        LoadGameScene(w);
        player.Relaunched();
      }
      for (long i = 0; i < kFramesPerHour; ++i) player.Step(w.Engine(), kDt);
    }
    SaveLoadController::Instance()->SaveGameData();
    w.Frames(60);  // the save's writes land
    fs::create_directories(out);
    for (const auto& file : fs::directory_iterator(w.DataDir()))
      if (!file.path().filename().string().starts_with("."))
        fs::copy(file.path(), out / file.path().filename());
    return out;
  }();
  return folder;
}

// A world whose data folder holds a copy of the four hours' save.
struct FullGame {
  // Played first: one game world at a time.
  const fs::path save = FourHoursSave();
  eng::testing::TestWorld world{Options()};
  FullGame() {
    for (const auto& file : fs::directory_iterator(save))
      fs::copy(file.path(), world.DataDir() / file.path().filename(), fs::copy_options::overwrite_existing);
  }
};

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Owned() {
  const GameData* game = GlobalVariables::GameData.Get().get();
  return game && game->Map ? static_cast<double>(game->Map->GetLandList(KingdomFamily::DERADUR).size()) : 0;
}

// Argument 0: the view the saved game stands in; 1: the village.
void BM_FullGameFrame(benchmark::State& state) {
  FullGame game;
  eng::testing::TestWorld& w = game.world;
  LoadGameScene(w);
  if (state.range(0) == 1)
    if (GameStateManager* states = GameStateManager::Instance()) states->ChangeState(GameStates::TYCOON);
  for (int i = 0; i < 600; ++i) w.Engine().Step(kDt);  // ten seconds of settling in
  std::vector<double> frames;
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    const double start = ThreadSeconds();
    w.Engine().Step(kDt);
    const double took = ThreadSeconds() - start;
    allocations += bench::Allocations() - before;
    state.SetIterationTime(took);
    state.PauseTiming();
    frames.push_back(took);
    state.ResumeTiming();
  }
  std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2),
                   frames.end());
  state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
  state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["lands"] = Owned();
  state.counters["movers"] = static_cast<double>(eng::FindObjectsOfType<Vehicle>().size());
  const int errors = w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
  state.counters["errors"] = errors;
  if (errors > 0)
    state.SkipWithError(("the game logged errors:\n" + w.Logs().Dump().substr(0, 2000)).c_str());
}
BENCHMARK(BM_FullGameFrame)->Arg(0)->Arg(1)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FullGameStart(benchmark::State& state) {
  std::optional<FullGame> game;
  for (auto _ : state) {
    state.PauseTiming();
    game.emplace();
    state.ResumeTiming();
    LoadGameScene(game->world);
    game->world.Engine().Step(kDt);
    state.PauseTiming();
    state.counters["lands"] = Owned();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FullGameStart)->Iterations(5)->Unit(benchmark::kMillisecond);

// Wall seconds of `kingdom run --seconds 14400` on a copy of the folder (an empty folder: a new game).
double RunSeconds(const fs::path& from) {
  const fs::path data = fs::temp_directory_path() / ("kingdom-full-game-run-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  if (!from.empty()) fs::copy(from, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const auto start = std::chrono::steady_clock::now();
  eng::testing::RunShell("'" + eng::testing::GameProgram().string() + "' run --seconds 14400 --data '" +
                         data.string() + "'");
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::remove_all(data);
  return took;
}

void BM_FullGameRun(benchmark::State& state) {
  const fs::path save = FourHoursSave();
  for (auto _ : state) {
    const double full = RunSeconds(save);
    const double menu = RunSeconds({});
    state.SetIterationTime(full);
    state.counters["full_s"] = full;
    state.counters["menu_s"] = menu;
    state.counters["ratio"] = full / menu;
  }
}
BENCHMARK(BM_FullGameRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
