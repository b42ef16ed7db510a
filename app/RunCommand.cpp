// `kingdom run`: boots the game and runs it headless as fast as possible at
// the game's 60 frames a second, then prints one summary line. The exit code
// says whether the game could start and whether an error or an exception
// was logged (app/ExitCodes.h).
#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/Command.h"
#include "app/Durations.h"
#include "app/ExitCodes.h"
#include "app/Options.h"
#include "app/boot/GameBoot.h"
#include "app/boot/Interrupts.h"
#include "app/play/PlaySession.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace app {
namespace {

// Filled while the command line is parsed. With a script set, only `boot` and `script` are used
// and `seconds` has no effect.
struct RunOptions {
  BootOptions boot;
  double seconds = 60;
  std::string script;  // a command script in the play language, run in batch
};

// Boots, steps and quits the engine, then picks the exit code in the order ExitCodes.h gives. An
// exception from any of these steps is logged and still leads to the summary.
int Run(const RunOptions& opt) {
  // Comes before the boot so that a signal during a long boot is noted too; the constructor also
  // clears the one from an earlier watch.
  Interrupts interrupts;
  eng::StderrSink sink;
  eng::Log::AddSink(&sink);
  // The counters are static and shared, so errors from before this run would otherwise change its
  // exit code.
  eng::Log::ResetCounters();
  const auto wallStart = std::chrono::steady_clock::now();
  long frames = 0;
  double simulated = 0;
  bool bootFailed = false;
  try {
    std::unique_ptr<eng::Engine> engine = BootGame(opt.boot);
    const float dt = 1.0f / kFramesPerSecond;
    const long total = DurationFrames(opt.seconds, kFramesPerSecond);
    // The default 60 seconds make 3600 steps. The loop ends early once the game has quit, which is
    // also how a signal stops it: the system added in BootGame asks for the quit at the end of a
    // frame.
    for (long i = 0; i < total && !engine->HasQuit(); ++i) engine->Step(dt);
    // Read before the engine is destroyed. If a step throws, these lines are skipped and the
    // summary shows 0 frames and 0 seconds.
    frames = engine->Clock().FrameCount();
    simulated = engine->Clock().UnscaledNow();
    engine->Quit();
    // Destroyed here rather than at the end of the scope, so that errors logged during teardown
    // reach the sink and the count below, and its time is part of the wall time.
    engine.reset();
  } catch (const std::exception& e) {
    bootFailed = dynamic_cast<const BootError*>(&e) != nullptr;
    eng::Log::Exception(std::string("Run aborted: ") + e.what());
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const int errors = eng::Log::ErrorCount();
  eng::Log::RemoveSink(&sink);
  std::cout << RunSummary(frames, simulated, wall, errors) << std::flush;
  // A signal outranks a failed boot and logged errors: SIGINT is 2, so the code is 130.
  if (const int signal = Interrupts::Signal()) {
    std::cout << "interrupted by " << Interrupts::SignalName(signal)
              << ": the game was saved as quit saves it\n";
    return kExitInterrupted + signal;
  }
  if (bootFailed) return kExitBootFailed;
  return errors > 0 ? kExitErrorsLogged : kExitOk;
}

}  // namespace

Command AddRunCommand(CLI::App& root) {
  auto opt = std::make_shared<RunOptions>();
  CLI::App* sub = root.add_subcommand("run", "Run the game headless for a number of simulated seconds");
  sub->add_option_function<std::string>(
         "--seconds",
         [opt](const std::string& text) {
           std::string why;
           if (auto seconds = ParseDuration(text, why)) opt->seconds = *seconds;
         },
         "Simulated seconds to run (60 frames a second)")
      ->check(CLI::Validator(
          [](std::string& text) {
            // CLI11 runs this check before the callback above, so a bad duration is refused here
            // with its reason and the callback parses text already accepted.
            std::string why;
            return ParseDuration(text, why) ? std::string() : why;
          },
          "SECONDS"));
  AddWholeOption<std::uint64_t>(*sub, "--seed", opt->boot.seed, 0, UINT64_MAX,
                                "Seed of every random generator");
  sub->add_option("--data", opt->boot.dataDir, "Persistent data folder (default ./save)");
  sub->add_option("--content", opt->boot.contentDir, "The game's content folder (default: the installed one)")
      ->check(CLI::ExistingDirectory);
  sub->add_option("--script", opt->script, "Run a command script (the play command language) in batch")
      ->check(CLI::ExistingFile);
  return Command{sub, [opt] {
                   if (opt->script.empty()) return Run(*opt);
                   // Opened when the command runs, not when it is parsed; the stream has to
                   // outlive the RunPlayScript call that reads it.
                   std::ifstream in(opt->script);
                   return RunPlayScript(opt->boot, in, std::cout, true);
                 }};
}

}  // namespace app
