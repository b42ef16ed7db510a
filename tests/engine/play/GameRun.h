#pragma once
// Runs the main program built beside the test programs with a script piped
// into it, and collects what it prints (standard output) and its exit code.
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace playtest {

// The main program in the build tree; empty when the tests run without it.
inline std::filesystem::path GameBinary() {
  const char* dir = std::getenv("KINGDOM_TEST_BINARY_DIR");
  return dir ? std::filesystem::path(dir) / "app" / "kingdom" : std::filesystem::path();
}

inline bool GameBinaryBuilt() {
  return !GameBinary().empty() && std::filesystem::exists(GameBinary());
}

struct GameRun {
  std::string out;
  int exitCode = -1;
};

inline GameRun RunGame(const std::string& args, const std::filesystem::path& script) {
  GameRun r;
  const std::string cmd = GameBinary().string() + " " + args + " < " + script.string() + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace playtest
