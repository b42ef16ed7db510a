/*
 * Locates the main program and runs it on a scripted session in a private folder. Play writes the
 * script to a file, feeds it to the program as standard input and returns what RunShell captured.
 */
#include "engine/testing/GameProgram.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/testing/DotNetProgram.h"

namespace eng::testing {

std::filesystem::path GameProgram() {
  if (const char* dir = std::getenv("KINGDOM_TEST_BINARY_DIR"); dir && *dir)
    return std::filesystem::path(dir) / "app" / "kingdom";
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Three steps up: /b/tests/hud/hud_tests gives /b, and so /b/app/kingdom.
  return self.parent_path().parent_path().parent_path() / "app" / "kingdom";
}

PlayFolder::PlayFolder(const std::string& name)
    : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
  std::filesystem::create_directories(DataDir());
}

PlayFolder::~PlayFolder() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string PlayFolder::Play(const std::string& script, int seed, const std::string& options) const {
  // The unnamed stream closes at the end of this statement, so the script is on disk before the
  // shell opens it.
  std::ofstream(dir_ / "script.txt") << script;
  return RunShell("'" + GameProgram().string() + "' play --seed " + std::to_string(seed) + " --data '" +
                  DataDir().string() + "' " + options + " < '" + (dir_ / "script.txt").string() + "'")
      .out;
}

}  // namespace eng::testing
