/*
 * Gives one test its own engine and data folder, and can replace the engine while keeping the
 * folder. The constructor relies on the order of the members: options and folder must exist before
 * MakeConfig reads them, and the engine before the driver takes it.
 */
#include "engine/testing/TestWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/time/WallClock.h"

namespace eng::testing {
namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-test-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // mkdtemp writes the final name over the X's, hence the writable, null-terminated copy.
  if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot create a temporary data folder");
  return std::filesystem::path(buf.data());
}

std::unique_ptr<Engine> NewEngine(const EngineConfig& cfg) {
  Log::ResetCounters();
  return std::make_unique<Engine>(cfg);
}

}  // namespace

TestWorld::TestWorld() : TestWorld(TestWorldOptions{}) {}

TestWorld::TestWorld(TestWorldOptions options)
    : options_(std::move(options)),
      dataDir_(MakeTempFolder()),
      engine_(NewEngine(MakeConfig(options_.wallStart))),
      driver_(*engine_, options_.dt) {}

TestWorld::~TestWorld() {
  // The engine goes first, while the folder it works in still exists.
  engine_.reset();
  Log::ResetCounters();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

EngineConfig TestWorld::MakeConfig(DateTime wallStart) const {
  EngineConfig cfg;
  cfg.dataDir = dataDir_;
  cfg.contentDir = options_.contentDir.empty() ? std::filesystem::path(KINGDOM_SOURCE_DIR) / "content"
                                               : options_.contentDir;
  cfg.seed = options_.seed;
  cfg.manualWallClock = true;
  cfg.wallStart = wallStart;
  cfg.wallFollowsFrames = options_.wallFollowsFrames;
  cfg.developmentBuild = options_.developmentBuild;
  return cfg;
}

void TestWorld::Restart(double advanceWallSeconds) {
  engine_->Quit();
  // Read before the reset, because the clock belongs to the engine. Quitting at 12:00:00 with 3600
  // seconds to add starts the next engine at 13:00:00.
  DateTime next = engine_->Wall().UtcNow().AddSeconds(advanceWallSeconds);
  // Destroys the old engine before building the next; assigning directly would have both alive at
  // once.
  engine_.reset();
  engine_ = std::make_unique<eng::Engine>(MakeConfig(next));
  driver_.SetEngine(*engine_);
}

Scene& TestWorld::NewScene(std::string name) {
  return engine_->Scenes().CreateScene(std::move(name), true);
}

bool TestWorld::DataFileExists(const std::string& name) const {
  std::error_code ec;
  return std::filesystem::exists(dataDir_ / name, ec);
}

}  // namespace eng::testing
