#pragma once
// The exit codes of the main program (the README lists them). When several
// apply, the first in this order is given: interrupted, usage, boot failed,
// errors logged, command refused.
namespace app {

enum ExitCode : int {
  kExitOk = 0,
  kExitErrorsLogged = 1,    // the game ran, and an error or an exception was logged
  kExitUsage = 2,           // the command line was refused (nothing ran)
  kExitBootFailed = 3,      // the game could not start: no content folder, no data folder
  kExitCommandRefused = 4,  // `run --script`: a command of the script was refused
  kExitInterrupted = 128,   // plus the signal's number: 130 for Ctrl-C (SIGINT), 143 for SIGTERM
};

}  // namespace app
