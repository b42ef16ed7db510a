#include "app/boot/Interrupts.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace app {
namespace {

// Written by the handler only, read by the frame loop.
volatile std::sig_atomic_t received = 0;

struct sigaction previousInt, previousTerm, previousFileSize;

void OnSignal(int signal) {
  received = signal;
  // A prompt waiting for the next command line reads the end of its input
  // instead (whether the read had begun or not), so the session ends and saves.
  const int none = ::open("/dev/null", O_RDONLY);
  if (none >= 0) {
    ::dup2(none, STDIN_FILENO);
    ::close(none);
  }
}

}  // namespace

Interrupts::Interrupts() {
  received = 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocked read of the prompt returns. SA_RESETHAND: a
  // second signal ends the program as it would without the watch.
  action.sa_flags = SA_RESETHAND;
  ::sigaction(SIGINT, &action, &previousInt);
  ::sigaction(SIGTERM, &action, &previousTerm);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, &previousFileSize);
}

Interrupts::~Interrupts() {
  ::sigaction(SIGINT, &previousInt, nullptr);
  ::sigaction(SIGTERM, &previousTerm, nullptr);
  ::sigaction(SIGXFSZ, &previousFileSize, nullptr);
}

int Interrupts::Signal() {
  return received;
}

std::string Interrupts::SignalName(int signal) {
  if (signal == SIGINT) return "SIGINT";
  if (signal == SIGTERM) return "SIGTERM";
  return "signal " + std::to_string(signal);
}

}  // namespace app
