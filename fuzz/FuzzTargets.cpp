/*
 * Holds the table that maps target names to their functions, and the small helpers the targets
 * share.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

#include "engine/log/Log.h"

namespace fuzz {

const std::vector<Target>& Targets() {
  // Built on the first call and kept until exit, so pointers from FindTarget stay valid.
  static const std::vector<Target> targets = {
      {"save-file", &SaveFile},           {"nrbf-graph", &NrbfGraph},
      {"inventory-file", &InventoryFile}, {"csv", &Csv},
      {"language-file", &LanguageFile},   {"key-value-store", &KeyValueStore},
      {"content-page", &ContentPage},     {"play-command", &PlayCommand},
  };
  return targets;
}

const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets())
    if (t.name == name) return &t;
  return nullptr;
}

void Quiet() {
  eng::Log::SetMinimumLevel(eng::LogLevel::Exception);
}

void Broken(std::string_view what) {
  // A string_view need not end in a null byte, so its length is passed as the precision.
  std::fprintf(stderr, "fuzz: broken expectation: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// Copies nothing: the view lasts as long as the input's bytes.
std::string_view AsText(Input input) {
  return std::string_view(reinterpret_cast<const char*>(input.data()), input.size());
}

}  // namespace fuzz
