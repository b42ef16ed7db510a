#pragma once
// Runs the .NET side of the interop tests: compiles C# sources with mcs under
// the game's library name (so that .NET's formatter resolves the game's own
// classes) and runs the program with mono. The interop tests fail when either
// tool is missing (`Available()` is false): scripts/setup installs both.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng::testing {

struct CommandOutput {
  int status = -1;  // as the shell reports it; 0 is success
  std::string out;
};

// Runs a shell command and keeps its standard output; its standard error is
// kept too when `withErrors`, otherwise it goes to the test's own.
CommandOutput RunShell(const std::string& command, bool withErrors = false);

// Whole files handed to and taken from the .NET side.
void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);

class DotNetProgram {
 public:
  // Finds mcs and mono on the PATH and compiles `sources` (relative to the
  // source tree) into <library>.exe in a fresh temporary folder named after
  // `tag` and the process, removed with the program.
  DotNetProgram(const std::string& tag, const std::vector<std::string>& sources);
  ~DotNetProgram();
  DotNetProgram(const DotNetProgram&) = delete;
  DotNetProgram& operator=(const DotNetProgram&) = delete;

  bool Available() const { return !mcs_.empty() && !mono_.empty(); }
  // What a test says when Available() is false.
  static constexpr const char* kMissingTools =
      "mcs or mono not found on the PATH: scripts/setup installs them (mono-mcs, mono-runtime)";
  bool Compiled() const { return compiled_; }
  const std::string& CompileLog() const { return log_; }
  // The program's folder; tests put their files there too.
  const std::filesystem::path& Dir() const { return dir_; }
  // mono <program> <mode> <file>
  CommandOutput Run(const std::string& mode, const std::filesystem::path& file) const;

 private:
  std::string Exe() const;

  std::string mcs_, mono_, log_;
  std::filesystem::path dir_;
  bool compiled_ = false;
};

}  // namespace eng::testing
