// The save codec on a realistic game (tests/core/save/RealisticGame.h) at 1x,
// 4x, 16x and 64x its size: writing and reading, the time per kilobyte (which
// stays flat when the codec grows linearly), the allocations and the heap peak
// of one read. Where Mono is installed, .NET's own formatter reads and writes
// the same file through the project's .NET runner and the ratios are printed
// in the same run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/DotNetProgram.h"
#include "tests/core/save/RealisticGame.h"

// While `counting`, every allocation of the program is counted, with the bytes
// live and their peak; the timed loops run without that bookkeeping.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<long> liveBytes{0};
std::atomic<long> peakBytes{0};

void* Counted(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (!p) throw std::bad_alloc();
  if (!counting.load(std::memory_order_relaxed)) return p;
  allocations.fetch_add(1, std::memory_order_relaxed);
  long live = liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed) +
              static_cast<long>(malloc_usable_size(p));
  long peak = peakBytes.load(std::memory_order_relaxed);
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return p;
}
void Uncounted(void* p) noexcept {
  if (!p) return;
  if (counting.load(std::memory_order_relaxed))
    liveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) {
  return Counted(n);
}
void* operator new[](std::size_t n) {
  return Counted(n);
}
void operator delete(void* p) noexcept {
  Uncounted(p);
}
void operator delete[](void* p) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Uncounted(p);
}

namespace {

using Clock = std::chrono::steady_clock;

std::shared_ptr<GameData> MadeGame(int scale) {
  auto game = savetest::RealisticGame(7, scale);
  GlobalVariables::GameData = nullptr;  // only the benchmark's own map holds it
  return game;
}

const std::shared_ptr<GameData>& GameAt(int scale) {
  // The field tables are statics made on first use; freeing a game walks them.
  // A first game is written before the map is made, so that the tables it
  // uses outlive the map at exit.
  static std::map<int, std::shared_ptr<GameData>> games = [] {
    std::map<int, std::shared_ptr<GameData>> first{{1, MadeGame(1)}};
    benchmark::DoNotOptimize(eng::nrbf::Serialize(*first[1]).data());
    return first;
  }();
  auto& g = games[scale];
  if (!g) g = MadeGame(scale);
  return g;
}

const std::vector<std::uint8_t>& BytesAt(int scale) {
  static std::map<int, std::vector<std::uint8_t>> bytes;
  auto& b = bytes[scale];
  if (b.empty()) b = eng::nrbf::Serialize(*GameAt(scale));
  return b;
}

double Kilobytes(int scale) {
  return static_cast<double>(BytesAt(scale).size()) / 1024;
}

void SetSizeCounters(benchmark::State& state, int scale) {
  state.counters["KB"] = Kilobytes(scale);
  // Seconds per kilobyte: flat from 1x to 64x when the cost grows linearly.
  state.counters["s_per_KB"] = benchmark::Counter(
      Kilobytes(scale), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SaveWrite(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const GameData& game = *GameAt(scale);
  BytesAt(scale);
  for (auto _ : state) {
    auto bytes = eng::nrbf::Serialize(game);
    benchmark::DoNotOptimize(bytes.data());
  }
  SetSizeCounters(state, scale);
}
BENCHMARK(BM_SaveWrite)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const auto& bytes = BytesAt(scale);
  // One read on its own for its allocations and its heap peak over what was live before.
  // Counted from zero: what the read allocates, and the peak of what it holds.
  allocations = 0;
  liveBytes = 0;
  peakBytes = 0;
  counting = true;
  {
    auto r = eng::nrbf::Deserialize<GameData>(bytes);
    if (!r) state.SkipWithError(r.error.c_str());
  }
  counting = false;
  state.counters["allocs"] = static_cast<double>(allocations.load());
  state.counters["peak_x_file"] = static_cast<double>(peakBytes.load()) / static_cast<double>(bytes.size());
  for (auto _ : state) {
    auto r = eng::nrbf::Deserialize<GameData>(bytes);
    benchmark::DoNotOptimize(r.value.get());
  }
  SetSizeCounters(state, scale);
}
BENCHMARK(BM_SaveRead)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// One read in its three steps: parsing the stream into its generic graph,
// binding the graph to the game's objects, and freeing them again (the read
// benchmark above times the three together).
void BM_SaveReadSteps(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const auto& bytes = BytesAt(scale);
  std::chrono::duration<double, std::micro> parse{0}, bind{0}, freeing{0};
  for (auto _ : state) {
    const auto start = Clock::now();
    eng::nrbf::GraphLease graph;
    std::string error;
    if (!eng::nrbf::ReadGraph(bytes, *graph, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    const auto parsed = Clock::now();
    auto game = eng::nrbf::Bind<GameData>(*graph);
    const auto bound = Clock::now();
    game.value.reset();
    const auto freed = Clock::now();
    parse += parsed - start;
    bind += bound - parsed;
    freeing += freed - bound;
  }
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["parse_us"] = parse.count() / n;
  state.counters["bind_us"] = bind.count() / n;
  state.counters["free_us"] = freeing.count() / n;
}
BENCHMARK(BM_SaveReadSteps)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond);

// Milliseconds per call of `fn`, the best of five rounds of `n` calls.
template <class F>
double BestMilliseconds(int n, F&& fn) {
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i) fn();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / n);
  }
  return best;
}

// Our codec and .NET's formatter on the same file in one run, with the ratios.
void BM_SaveVersusDotNet(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  static const eng::testing::DotNetProgram program(
      "save-bench", {"tests/core/save/dotnet/SaveRecords.cs", "tests/core/save/dotnet/SaveInterop.cs",
                     "tests/engine/serial/nrbf/dotnet/CanonicalDump.cs"});
  if (!program.Available() || !program.Compiled()) {
    state.SkipWithError(program.Available()
                            ? ("the .NET program does not compile: " + program.CompileLog()).c_str()
                            : "mcs or mono not installed");
    for (auto _ : state) {
    }
    return;
  }
  const auto& bytes = BytesAt(scale);
  const GameData& game = *GameAt(scale);
  const auto file = program.Dir() / ("realistic-" + std::to_string(scale) + ".yarv");
  eng::testing::WriteFileBytes(file, bytes);
  const int dotNetRuns = std::max(2, 40 / scale);
  eng::testing::CommandOutput out;
  double writeMs = 0;
  double readMs = 0;
  const int ourRuns = std::max(2, 200 / scale);
  for (auto _ : state) {
    out = program.Run("bench " + std::to_string(dotNetRuns), file);
    writeMs = BestMilliseconds(ourRuns, [&] { benchmark::DoNotOptimize(eng::nrbf::Serialize(game).data()); });
    readMs = BestMilliseconds(
        ourRuns, [&] { benchmark::DoNotOptimize(eng::nrbf::Deserialize<GameData>(bytes).value); });
  }
  auto figure = [&](const std::string& key) {
    const auto at = out.out.find(key + " ");
    return at == std::string::npos ? -1.0 : std::stod(out.out.substr(at + key.size() + 1));
  };
  if (out.status != 0 || figure("write_ms") < 0) {
    state.SkipWithError(("the .NET bench failed: " + out.out).c_str());
    return;
  }
  state.counters["KB"] = Kilobytes(scale);
  state.counters["ours_write_ms"] = writeMs;
  state.counters["ours_read_ms"] = readMs;
  state.counters["net_write_ms"] = figure("write_ms");
  state.counters["net_read_ms"] = figure("read_ms");
  state.counters["write_x"] = figure("write_ms") / writeMs;
  state.counters["read_x"] = figure("read_ms") / readMs;
}
BENCHMARK(BM_SaveVersusDotNet)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
