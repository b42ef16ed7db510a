#pragma once
// One fuzz target per reader of outside bytes: each takes one input as a file
// would hold it, runs the reader as the game does (bad input must come back
// as a reported failure, never a crash) and checks what the game relies on
// afterwards, such as a re-saved file reading back the same.
//
// The fuzzers (fuzz-<name>, built by the `fuzz` preset) run one target under
// libFuzzer and the sanitizers; the corpus replay test runs every target over
// its kept inputs in fuzz/corpus/<name>/ in the ordinary builds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace fuzz {

using Input = std::span<const std::uint8_t>;

struct Target {
  std::string_view name;  // fuzz-<name>, fuzz/corpus/<name>/
  void (*run)(Input input);
};

// Every target, by name.
const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

// Before the first input: the game's log keeps quiet (nothing is written for
// the warnings the readers give on bad input).
void Quiet();

// A broken expectation: prints it and aborts, so the fuzzer keeps the input.
[[noreturn]] void Broken(std::string_view what);
inline void Check(bool ok, std::string_view what) {
  if (!ok) Broken(what);
}

std::string_view AsText(Input input);

// The targets.
void SaveFile(Input input);
void NrbfGraph(Input input);
void InventoryFile(Input input);
void Csv(Input input);
void LanguageFile(Input input);
void KeyValueStore(Input input);
void ContentPage(Input input);
void PlayCommand(Input input);

}  // namespace fuzz
