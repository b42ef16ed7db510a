// The game's main program. Each subcommand lives in its own file and is added
// here with one line. Its exit codes are those of app/ExitCodes.h.
#include <CLI/CLI.hpp>
#include <vector>

#include "app/Command.h"
#include "app/ExitCodes.h"
#include "app/PlayCommand.h"

int main(int argc, char** argv) {
  CLI::App cli{"Kingdom: the headless game"};
  cli.require_subcommand(1);
  std::vector<app::Command> commands{
      app::AddRunCommand(cli),
      app::AddPlayCommand(cli),
  };
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version print and end well; a refused command line ends with the usage code.
    const int code = cli.exit(e);
    return code == 0 ? app::kExitOk : app::kExitUsage;
  }
  for (const auto& c : commands)
    if (c.cli->parsed()) return c.run();
  return 0;
}
