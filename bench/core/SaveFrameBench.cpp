// The frame that runs a periodic save (main file and backup) with the realistic
// game published, its disk writes in the background as in the game ("async")
// and waited for within the frame ("sync", the whole cost on the frame
// thread). With the writes in the background the frame pays for the
// serialization alone: compare its time with serialize_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/save/GameData.h"
#include "core/scene/BuildSaveObjects.h"
#include "core/state/GlobalVariables.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/TestWorld.h"
#include "tests/core/save/RealisticGame.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_FrameThatSaves(benchmark::State& state) {
  const bool background = state.range(0) == 1;
  eng::testing::TestWorldOptions options;
  options.waitForWrites = !background;
  eng::testing::TestWorld w(options);
  SaveLoadController& controller = BuildSaveObjects(w.NewScene("GameScene")).controller;
  w.Frames(1);
  const std::shared_ptr<GameData> game = savetest::RealisticGame(7, 1);
  GlobalVariables::GameData = game;
  double serializeMs = 1e300;
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(eng::nrbf::Serialize(*game).data());
    serializeMs =
        std::min(serializeMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  double worst = 0;
  double plainSeconds = 0;
  long plainFrames = 0;
  for (auto _ : state) {
    // Frames until one saves; that frame's time is the iteration's.
    double seconds = 0;
    for (bool saved = false; !saved;) {
      controller._gameData = nullptr;
      const auto start = Clock::now();
      w.Frames(1);
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      saved = controller._gameData != nullptr;
      if (!saved) {
        plainSeconds += seconds;
        ++plainFrames;
      }
    }
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds * 1000);
    w.Engine().Writes().Flush();
  }
  state.counters["serialize_ms"] = serializeMs;
  state.counters["worst_frame_ms"] = worst;
  state.counters["plain_frame_ms"] = plainFrames ? plainSeconds * 1000 / static_cast<double>(plainFrames) : 0;
}
BENCHMARK(BM_FrameThatSaves)
    ->ArgName("background")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
