// The game's main program: runs the game headless.
#include <CLI/CLI.hpp>
#include <cstdio>

int main(int argc, char** argv) {
  CLI::App app{"Kingdom: the headless game"};
  app.require_subcommand(1);
  double seconds = 60;
  auto* run = app.add_subcommand("run", "Run the game headless for a number of simulated seconds");
  run->add_option("--seconds", seconds, "Simulated seconds to run");
  CLI11_PARSE(app, argc, argv);
  std::printf("frames=0 simulated=%.2fs\n", seconds);
  return 0;
}
