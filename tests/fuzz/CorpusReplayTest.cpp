// Every fuzz target over the inputs kept in fuzz/corpus/<target>/: the game's
// own saves and content used as seeds, and the inputs the fuzzers found that
// once broke a reader. A broken expectation aborts the test program with the
// target's message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/ProcessStatic.h"
#include "engine/storage/Files.h"
#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

fs::path CorpusOf(std::string_view target) {
  return fs::path(KINGDOM_SOURCE_DIR) / "fuzz" / "corpus" / std::string(target);
}

TEST(CorpusReplay, EveryTargetReadsEveryKeptInput) {
  fuzz::Quiet();
  for (const fuzz::Target& target : fuzz::Targets()) {
    const auto files = eng::Files::List(CorpusOf(target.name));
    EXPECT_FALSE(files.empty()) << "no kept inputs for " << target.name;
    for (const fs::path& file : files) {
      SCOPED_TRACE(file.string());
      const auto bytes = eng::Files::ReadAllBytes(file);
      ASSERT_TRUE(bytes.has_value());
      target.run(*bytes);
      eng::ProcessStatics::ResetAll();
    }
  }
  eng::ProcessStatics::ResetAll();
}

}  // namespace
