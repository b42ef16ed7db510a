#pragma once
// A subcommand of the main program: registered on the command line by its
// own Add...Command function (one file per command), run when it was parsed.
#include <CLI/CLI.hpp>
#include <functional>

namespace app {

struct Command {
  CLI::App* cli = nullptr;
  std::function<int()> run;  // exit code
};

// `run --seconds S [--seed N] [--data DIR]`: the game headless, as fast as possible.
Command AddRunCommand(CLI::App& root);

}  // namespace app
