#pragma once
// Runs the .NET side of the interop tests: compiles C# sources with mcs under
// the game's library name and runs the program with mono. Tests skip when
// either tool is missing.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/serial/ClassMap.h"

namespace savefiletest {

struct CommandOutput {
  int status = -1;
  std::string out;
};

// Runs a shell command; standard error is kept too when `withErrors`.
inline CommandOutput RunShell(const std::string& command, bool withErrors = false) {
  CommandOutput r;
  FILE* p = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  r.status = pclose(p);
  return r;
}

inline std::string Which(const char* tool) {
  CommandOutput r = RunShell(std::string("command -v ") + tool);
  while (!r.out.empty() && (r.out.back() == '\n' || r.out.back() == '\r')) r.out.pop_back();
  return r.status == 0 ? r.out : std::string();
}

class DotNetProgram {
 public:
  // Compiles `sources` (relative to the source tree) into its own work folder.
  DotNetProgram(const std::string& tag, const std::vector<std::string>& sources) {
    mcs_ = Which("mcs");
    mono_ = Which("mono");
    if (!Available()) return;
    dir_ = std::filesystem::temp_directory_path() / ("kingdom-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::string command = mcs_ + " -out:" + Exe();
    for (const auto& s : sources) command += " " + (std::filesystem::path(KINGDOM_SOURCE_DIR) / s).string();
    CommandOutput r = RunShell(command, true);
    compiled_ = r.status == 0;
    log_ = r.out;
  }
  ~DotNetProgram() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  DotNetProgram(const DotNetProgram&) = delete;
  DotNetProgram& operator=(const DotNetProgram&) = delete;

  bool Available() const { return !mcs_.empty() && !mono_.empty(); }
  bool Compiled() const { return compiled_; }
  const std::string& CompileLog() const { return log_; }
  const std::filesystem::path& Dir() const { return dir_; }
  CommandOutput Run(const std::string& mode, const std::filesystem::path& file) const {
    return RunShell(mono_ + " " + Exe() + " " + mode + " " + file.string());
  }

 private:
  std::string Exe() const { return (dir_ / (std::string(eng::kGameAssembly) + ".exe")).string(); }
  std::string mcs_, mono_, log_;
  std::filesystem::path dir_;
  bool compiled_ = false;
};

}  // namespace savefiletest
