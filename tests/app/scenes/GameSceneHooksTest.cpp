// Every seam of the game scene (a SceneHook or a registered neighbour) is
// filled once the boot scene has handed over, except those that a part of the
// game still to be built will fill (app/scenes/PendingSceneHooks.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/boot/GameBoot.h"
#include "app/scenes/PendingSceneHooks.h"
#include "core/neighbours/SceneHook.h"
#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// The filler's header exists somewhere under its folder of the source tree.
bool FillerExists(const app::PendingSceneHook& pending) {
  const fs::path folder = fs::path(KINGDOM_SOURCE_DIR) / pending.folder;
  if (!fs::exists(folder)) return false;
  const std::string header = std::string(pending.filler) + ".h";
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().filename() == header) return true;
  return false;
}

TEST(GameSceneHooks, EverySeamIsFilledOnceTheGameSceneRuns) {
  eng::testing::TestWorld w;
  bool built = false;
  app::StartGame(w.Engine(), app::BootOptions{}, [&built](const app::GameSceneObjects&) { built = true; });
  ASSERT_TRUE(w.Until([&built] { return built; }, 10)) << "the boot scene hands over";
  w.Frames(3);

  std::set<std::string> unbound, bound;
  for (const SceneSeam* seam : SceneSeam::All()) (seam->IsBound() ? bound : unbound).insert(seam->SeamName());
  for (const std::string& name : bound) unbound.erase(name);

  std::set<std::string> pending;
  std::string stale;
  for (const app::PendingSceneHook& p : app::PendingSceneHooks()) {
    const bool exists = FillerExists(p);
    if (!exists) pending.insert(p.seam);
    if (exists && unbound.count(p.seam))
      stale += std::string("\n  ") + p.seam + ": " + p.folder + "/" + p.filler + " exists but fills nothing";
    if (!unbound.count(p.seam) && !bound.count(p.seam) && !exists)
      stale += std::string("\n  ") + p.seam + ": listed as pending, but no such seam is alive";
  }
  std::string missing;
  for (const std::string& name : unbound)
    if (!pending.count(name)) missing += "\n  " + name;
  EXPECT_TRUE(missing.empty()) << "unfilled seams of the game scene:" << missing;
  EXPECT_TRUE(stale.empty()) << "the pending list is out of date:" << stale;
}

}  // namespace
