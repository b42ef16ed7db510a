#pragma once
// Where the tests find the built main program: <build>/app/kingdom, from the
// test environment (KINGDOM_TEST_BINARY_DIR, set by CTest), else relative to
// the running test program (<build>/tests/<folder>/<folder>_tests).
#include <filesystem>

namespace eng::testing {

std::filesystem::path GameProgram();

}  // namespace eng::testing
