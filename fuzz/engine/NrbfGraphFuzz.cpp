// Any MS-NRBF stream through the generic reader and the canonical dump (what
// nrbf-dump prints).
#include <string>

#include "engine/serial/nrbf/Nrbf.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void NrbfGraph(Input input) {
  std::string text, error;
  if (!eng::nrbf::DumpBytes(input, text, error)) Check(!error.empty(), "a failed dump says why");
}

}  // namespace fuzz
