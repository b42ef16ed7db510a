// Start-up of the full content: every shipped table of the three groups read
// and filled into its container, and every other content file (texts, cards,
// language files) read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "core/data/SpreadsheetContainer.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;

void BM_ContentStartUp(benchmark::State& state) {
  const fs::path content = fs::path(KINGDOM_SOURCE_DIR) / "content";
  std::vector<fs::path> others;
  for (const auto& entry : fs::recursive_directory_iterator(content))
    if (entry.is_regular_file() && entry.path().extension() != ".csv") others.push_back(entry.path());
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (int group = 0; group <= 2; ++group)
      benchmark::DoNotOptimize(SpreadsheetContainer::LoadShipped(content / "tables", group).get());
    for (const fs::path& file : others) bytes += eng::Files::ReadAll(file).value_or(std::string()).size();
  }
  state.counters["other_files"] = static_cast<double>(others.size());
  state.counters["other_KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_ContentStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
