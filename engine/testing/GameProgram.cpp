#include "engine/testing/GameProgram.h"

#include <cstdlib>
#include <system_error>

namespace eng::testing {

std::filesystem::path GameProgram() {
  if (const char* dir = std::getenv("KINGDOM_TEST_BINARY_DIR"); dir && *dir)
    return std::filesystem::path(dir) / "app" / "kingdom";
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path().parent_path() / "app" / "kingdom";
}

}  // namespace eng::testing
