// Writing and reading a save-sized graph with the MS-NRBF codec, and, where
// Mono is installed, the same graph through .NET's own formatter for a
// side-by-side figure (the C# mirror's bench mode, milliseconds per operation).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/serial/nrbf/Nrbf.h"
#include "tests/engine/serial/nrbf/Fixture.h"

namespace {

// Measures the codec in both directions on one realistic graph, then hands the same bytes to a C#
// program for comparison. The bytes are serialized once, on first use, and shared by the read and
// Mono benchmarks, while the write benchmark serializes its own graph each time. The Mono path
// goes through the shell: Output runs a command and returns its text, and Figure picks the numbers
// out of it.
const std::vector<std::uint8_t>& RealisticBytes() {
  static const std::vector<std::uint8_t> bytes = eng::nrbf::Serialize(*nrbftest::MakeRealistic());
  return bytes;
}

void BM_NrbfWrite(benchmark::State& state) {
  auto root = nrbftest::MakeRealistic();
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = eng::nrbf::Serialize(*root);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_NrbfWrite)->Unit(benchmark::kMicrosecond);

void BM_NrbfRead(benchmark::State& state) {
  const auto& bytes = RealisticBytes();
  for (auto _ : state) {
    auto r = eng::nrbf::Deserialize<nrbftest::ModelRoot>(bytes);
    if (!r) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r.value.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfRead)->Unit(benchmark::kMicrosecond);

// Reads the pipe to its end before closing it, so the text is complete when status is set. Status
// is -1 if the pipe can't be opened, otherwise what pclose returns, where 0 means success. Only
// standard output is captured.
std::string Output(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[1024];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  status = pclose(p);
  return out;
}

// Takes the number after the first "key " in the text: "write_ms 1.5" with key write_ms gives 1.5.
// A missing key gives -1, but a key with no number after it makes stod throw.
double Figure(const std::string& text, const std::string& key) {
  auto at = text.find(key + " ");
  return at == std::string::npos ? -1 : std::stod(text.substr(at + key.size() + 1));
}

// .NET's formatter on the same bytes: 20 writes and 20 reads, ms per operation.
void BM_MonoFormatter(benchmark::State& state) {
  int status = 0;
  std::string mcs = Output("command -v mcs", status);
  std::string mono = Output("command -v mono", status);
  // The shell's command -v prints nothing for a program it can't find, so empty text means not
  // installed.
  if (mcs.empty() || mono.empty()) {
    state.SkipWithError("mcs or mono not installed");
    for (auto _ : state) {
    }
    return;
  }
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "kingdom-nrbf-bench";
  fs::create_directories(dir);
  // mcs names the assembly after its output file, and .NET's formatter looks types up by assembly
  // name, so the file name matters here.
  std::string exe = (dir / (std::string(eng::kGameAssembly) + ".exe")).string();
  std::string file = (dir / "realistic.bin").string();
  {
    // The inner block closes the stream, which flushes the bytes to disk before mono opens the
    // file.
    std::ofstream o(file, std::ios::binary);
    o.write(reinterpret_cast<const char*>(RealisticBytes().data()),
            static_cast<std::streamsize>(RealisticBytes().size()));
  }
  Output("mcs -out:" + exe +
             " " KINGDOM_SOURCE_DIR "/tests/engine/serial/nrbf/Mirror.cs " KINGDOM_SOURCE_DIR
             "/tests/engine/serial/nrbf/dotnet/CanonicalDump.cs >/dev/null 2>&1",
         status);
  std::string text;
  // The iteration's own time includes starting mono; the per-operation figures are those the
  // program prints.
  for (auto _ : state) text = Output("mono " + exe + " bench 20 " + file, status);
  if (status != 0) {
    state.SkipWithError(("mono bench failed: " + text).c_str());
    return;
  }
  state.counters["mono_write_ms"] = Figure(text, "write_ms");
  state.counters["mono_read_ms"] = Figure(text, "read_ms");
  state.counters["mono_bytes"] = Figure(text, "bytes");
}
BENCHMARK(BM_MonoFormatter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
