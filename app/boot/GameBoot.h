#pragma once
// How the game starts, the one way for `kingdom run`, `kingdom play` and the
// tests that run the whole game: the engine with its data and content folders
// and its seed, the simulated device (platform, language, 60 frames a second,
// the SDKs' cooperative play script with the store catalogue and the A/B
// value), then the game's scenes with the boot scene loaded, which hands over
// to the game scene once the publisher's SDK is ready (about 5.5 s).
//
//   std::unique_ptr<eng::Engine> engine = app::BootGame(options);  // run, play
//   app::StartGame(world.Engine(), options);  // a test with an engine of its own
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes/GameScene.h"
#include "engine/Engine.h"

namespace app {

inline constexpr int kFramesPerSecond = 60;

// The log of the analytics events the play mode writes in the data folder.
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

// Every file the game itself writes in its data folder, by its exact name:
// the saves and their backup, the inventory, the key-value store and the
// analytics log. A write replaces a file through a temporary file beside it
// (eng::Files::TempPathFor); files kept aside as ".corrupt" are the player's
// and are not listed.
std::vector<std::string> GameFileNames();

struct BootOptions {
  std::filesystem::path dataDir = "save";  // saves and the key-value file; created when missing
  std::filesystem::path contentDir;        // the game's content; empty: FindContentDir()
  std::uint64_t seed = 1;                  // seed of every random generator
  std::string platform = "android";        // android, ios or desktop
  std::string lang;                // a code of the game's language files (en, pt-BR, ...); empty: English
  int ab = -1;                     // the remote A/B value the publisher's SDK reports; -1: its default
  bool fresh = false;              // remove the game's own files (GameFileNames) from the data folder first
  bool wallFollowsFrames = false;  // the wall clock moves with the frames only (play, scripts)
  int memoryMb = 0;                // the device's memory in MB; 0: the simulated device's default
  std::vector<float>
      safeArea;  // the screen's safe area x, y, width, height in pixels; empty: the whole screen
};

// Why the game could not start (no content folder, a data folder that cannot
// be created); the programs exit with kExitBootFailed (app/ExitCodes.h).
struct BootError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The content folder when none is given: the one installed beside the program
// (<prefix>/share/kingdom/content for <prefix>/bin/kingdom), else, for a
// program run from its build tree, the source tree's; empty when neither is there.
std::filesystem::path FindContentDir();

// The engine settings of a boot: folders, seed, clocks and the device's
// platform and language. Throws BootError when no content folder is found.
eng::EngineConfig GameEngineConfig(const BootOptions& options);

// Readies the device of a running engine for the game (frame rate, memory,
// safe area, SDK play script, store catalogue, A/B value) and registers and loads the game's
// scenes. The observer sees the game scene's objects each time it is built.
void StartGame(eng::Engine& engine, const BootOptions& options, const GameSceneObserver& observer = {});

// The whole boot: the data folder (created when missing; BootError when it
// cannot be), the temporary files of writes cut short last time removed
// (logged), a fresh start when asked, the engine, `beforeScenes` (where a
// caller listens to the device before the game starts), then StartGame.
std::unique_ptr<eng::Engine> BootGame(const BootOptions& options,
                                      const std::function<void(eng::Engine&)>& beforeScenes = {});

}  // namespace app
