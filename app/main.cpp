// The game's main program. Each subcommand lives in its own file and is added
// here with one line.
#include <CLI/CLI.hpp>
#include <vector>

#include "app/Command.h"
#include "app/PlayCommand.h"

int main(int argc, char** argv) {
  CLI::App cli{"Kingdom: the headless game"};
  cli.require_subcommand(1);
  std::vector<app::Command> commands{
      app::AddRunCommand(cli),
      app::AddPlayCommand(cli),
  };
  CLI11_PARSE(cli, argc, argv);
  for (const auto& c : commands)
    if (c.cli->parsed()) return c.run();
  return 0;
}
