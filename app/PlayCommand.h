#pragma once
// `kingdom play`: the game in the terminal, in step mode. After each command
// it prints what is on screen; time advances only through commands, at full
// speed, so a transcript replays exactly with the same seed. The same command
// language runs in batch from `run --script FILE` (RunPlayScript).
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Command.h"

namespace app {

struct PlayOptions {
  std::string dataDir = "save";
  std::uint64_t seed = 1;
  std::string platform = "android";
  std::string lang;
  bool fresh = false;
  int ab = -1;                  // the remote A/B value; -1: the SDK's default
  int memoryMb = 0;             // the device's memory; 0: the simulated device's default
  std::vector<float> safeArea;  // x, y, width, height in pixels; empty: the whole screen
};

// `play [--data DIR] [--seed N] [--platform android|ios|desktop] [--lang CODE] [--fresh] [--ab N]
//       [--memory MB] [--safe-area X,Y,W,H]`.
Command AddPlayCommand(CLI::App& root);

// Boots the registered scenes and runs the commands read from `in`, printing
// the screen after each. Returns the exit code: 0, or in batch mode 1 when an
// error or exception was logged.
int RunPlayScript(const PlayOptions& options, std::istream& in, std::ostream& out, bool batch);

}  // namespace app
