/*
 * Builds a C# program in a temporary folder and runs it through the shell. The constructor looks
 * up the tools, compiles and keeps the outcome; Run then starts the result, and the destructor
 * deletes the folder. Every command goes through RunShell, while the two byte functions carry
 * whole files across.
 */
#include "engine/testing/DotNetProgram.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/serial/ClassMap.h"

namespace eng::testing {

namespace fs = std::filesystem;

namespace {

std::string Which(const char* tool) {
  // The shell prints the tool's path with a newline, which is cut off because the path is later
  // joined into longer command lines.
  CommandOutput r = RunShell(std::string("command -v ") + tool);
  while (!r.out.empty() && (r.out.back() == '\n' || r.out.back() == '\r')) r.out.pop_back();
  return r.status == 0 ? r.out : std::string();
}

}  // namespace

CommandOutput RunShell(const std::string& command, bool withErrors) {
  CommandOutput r;
  FILE* p = popen((withErrors ? command + " 2>&1" : command).c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // This is the raw wait status, not the exit code: on Linux an exit code of 1 arrives as 256, so
  // compare it only with 0.
  r.status = pclose(p);
  return r;
}

void WriteFileBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream o(file, std::ios::binary);
  o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

DotNetProgram::DotNetProgram(const std::string& tag, const std::vector<std::string>& sources) {
  mcs_ = Which("mcs");
  mono_ = Which("mono");
  // Returning here leaves dir_ empty, which tells the destructor that there is no folder to
  // delete.
  if (!Available()) return;
  dir_ = fs::temp_directory_path() / ("kingdom-" + tag + "-" + std::to_string(::getpid()));
  fs::create_directories(dir_);
  std::string command = mcs_ + " -out:" + Exe();
  for (const auto& s : sources) command += " " + (fs::path(KINGDOM_SOURCE_DIR) / s).string();
  CommandOutput r = RunShell(command, true);
  compiled_ = r.status == 0;
  log_ = r.out;
}

DotNetProgram::~DotNetProgram() {
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

CommandOutput DotNetProgram::Run(const std::string& mode, const fs::path& file) const {
  return RunShell(mono_ + " " + Exe() + " " + mode + " " + file.string());
}

std::string DotNetProgram::Exe() const {
  return (dir_ / (std::string(eng::kGameAssembly) + ".exe")).string();
}

}  // namespace eng::testing
