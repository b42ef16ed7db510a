#pragma once
// `kingdom play`: the game in the terminal, in step mode (app/play/PlaySession.h).
#include <CLI/CLI.hpp>

#include "app/Command.h"

namespace app {

// `play [--data DIR] [--content DIR] [--seed N] [--platform android|ios|desktop] [--lang CODE]
// [--fresh] [--ab N] [--memory MB] [--safe-area X,Y,W,H]`.
Command AddPlayCommand(CLI::App& root);

}  // namespace app
