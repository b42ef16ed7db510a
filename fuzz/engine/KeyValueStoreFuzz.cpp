// The key-value file's text: read; what the store would write reads back to
// the same text.
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void KeyValueStore(Input input) {
  eng::KeyValueStore store;
  std::string error;
  if (!store.Parse(AsText(input), &error)) {
    Check(!error.empty() && store.Count() == 0, "a failed read says why and keeps nothing");
    return;
  }
  const auto text = store.ToText();
  Check(text.has_value(), "what was read can be written");
  eng::KeyValueStore again;
  Check(again.Parse(*text), "a written store reads back");
  Check(again.Count() == store.Count() && again.ToText() == text, "a written store reads back the same");
}

}  // namespace fuzz
