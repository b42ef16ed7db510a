#pragma once
// Signals while the game runs (`kingdom run`, `run --script` and `play`):
// Ctrl-C (SIGINT) and SIGTERM end the game as the quit command does (the
// game saves, the pending writes are waited for) and the program exits with
// 128 + the signal's number (app/ExitCodes.h). A second one ends the program
// at once. A file-size limit (`ulimit -f`) makes a write fail with its error
// logged instead of ending the program (SIGXFSZ is ignored).
//
//   Interrupts watch;                     // for the whole run
//   ... each frame: if (Interrupts::Signal()) quit;  (BootGame does it)
//   return Interrupts::Signal() ? kExitInterrupted + Interrupts::Signal() : code;
#include <string>

namespace app {

class Interrupts {
 public:
  Interrupts();
  ~Interrupts();
  Interrupts(const Interrupts&) = delete;
  Interrupts& operator=(const Interrupts&) = delete;

  // The signal that came since the watch began; 0 when none did.
  static int Signal();
  // "SIGINT", "SIGTERM".
  static std::string SignalName(int signal);
};

}  // namespace app
