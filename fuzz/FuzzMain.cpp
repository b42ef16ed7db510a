// The libFuzzer entry of one target, chosen by KINGDOM_FUZZ_TARGET (its name).
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  target = fuzz::FindTarget(KINGDOM_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "fuzz: no target named %s\n", KINGDOM_FUZZ_TARGET);
    std::exit(2);
  }
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run(fuzz::Input(data, size));
  return 0;
}
