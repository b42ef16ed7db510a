/*
 * Reads, replaces, sets aside, deletes and lists whole files, turning failures into return values
 * instead of exceptions by using error codes and system calls. Replacement goes through a hidden
 * temporary file beside the target, which is filled, synced and only then renamed, so the target's
 * name refers to either the old or the new content. List recognises those temporary names and
 * skips them, because an interrupted write can leave one behind.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Armed by SimulateCrashAfterBytes and consumed by the next WriteAtomic that gets its temporary
// file open; nullopt means normal writing.
ProcessStatic<std::optional<std::size_t>> crashAfterBytes{std::optional<std::size_t>{}};

constexpr std::string_view kTempSuffix = ".tmp";

// Matches what TempPathFor builds. The size must exceed 5 (the dot plus ".tmp"), so ".a.tmp"
// counts as temporary, while a file named just ".tmp" does not and stays listed.
bool IsTempName(const std::string& name) {
  return name.size() > kTempSuffix.size() + 1 && name.front() == '.' && name.ends_with(kTempSuffix);
}

// Writes all bytes to an open descriptor; false on an error.
bool WriteFully(int fd, const char* data, std::size_t size) {
  // One write call may accept only part of the data, so the loop advances by what was taken: with
  // 100 bytes and a first result of 60, the next call gets the remaining 40.
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal interrupted the call before anything was written; the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> Files::ReadAll(const fs::path& file) {
  std::error_code ec;
  // A missing file or a folder ends here without a log line.
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(fmt::format("Files: cannot open \"{}\" for reading.", file.string()));
    return std::nullopt;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error(fmt::format("Files: error while reading \"{}\".", file.string()));
    return std::nullopt;
  }
  return data;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& file) {
  auto text = ReadAll(file);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

// For "saves/a.json" this gives "saves/.a.json.tmp". Staying in the target's folder keeps both
// names on one file system, which the rename in WriteAtomic needs. The name is fixed per target,
// so two simultaneous writes of one file would share it.
fs::path Files::TempPathFor(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + std::string(kTempSuffix));
}

bool Files::WriteAtomic(const fs::path& file, std::span<const std::uint8_t> bytes) {
  return WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::WriteAtomic(const fs::path& file, std::string_view bytes) {
  // A path such as "saves/" has an empty file name and could not be a rename target.
  if (file.filename().empty()) {
    Log::Error(fmt::format("Files: \"{}\" names no file.", file.string()));
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      Log::Error(fmt::format("Files: cannot create the folder of \"{}\": {}", file.string(), ec.message()));
      return false;
    }
  }
  fs::path temp = TempPathFor(file);
  // O_TRUNC empties a temporary file left over from an interrupted write, so old bytes cannot
  // trail the new ones.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(fmt::format("Files: cannot create \"{}\": {}", temp.string(), std::strerror(errno)));
    return false;
  }
  std::optional<std::size_t> crash = *crashAfterBytes;
  if (crash) {
    // Disarmed first, so only this one write is cut short. A limit beyond the data is clamped, yet
    // the call still returns false without renaming.
    crashAfterBytes = std::nullopt;
    // Simulated death mid-write: part of the data reaches the temporary file,
    // nothing is renamed.
    WriteFully(fd, bytes.data(), std::min(*crash, bytes.size()));
    ::close(fd);
    return false;
  }
  // The data must reach the disk before the rename; otherwise a power loss could leave the new
  // name pointing at incomplete content.
  bool ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  int err = errno;
  // close comes first in the expression so the descriptor is released even when writing failed.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    Log::Error(fmt::format("Files: writing \"{}\" failed: {}", temp.string(), std::strerror(err)));
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, file, ec);
  if (ec) {
    Log::Error(fmt::format("Files: cannot replace \"{}\": {}", file.string(), ec.message()));
    fs::remove(temp, ec);
    return false;
  }
  // Make the rename itself durable.
  if (int dfd = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
      dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool Files::Exists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

std::optional<fs::path> Files::KeepAside(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  constexpr int kMaxAttempts = 10000;
  for (int n = 0; n < kMaxAttempts; ++n) {
    fs::path aside = file;
    // The suffix is appended to the whole name: "prefs.json" becomes "prefs.json.corrupt", then
    // "prefs.json.corrupt.1", and so on up to 9999.
    aside += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    // Renames only when the new name is free, in one step.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    // Name taken: try the next number.
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without that rename: check, then rename.
      if (fs::exists(aside, ec)) continue;
      fs::rename(file, aside, ec);
      if (!ec) return aside;
      Log::Error(fmt::format("Files: cannot move \"{}\" aside: {}", file.string(), ec.message()));
      return std::nullopt;
    }
    Log::Error(fmt::format("Files: cannot move \"{}\" aside: {}", file.string(), std::strerror(errno)));
    return std::nullopt;
  }
  Log::Error(fmt::format("Files: cannot move \"{}\" aside: every name up to \".corrupt.{}\" is taken",
                         file.string(), kMaxAttempts - 1));
  return std::nullopt;
}

bool Files::Delete(const fs::path& file) {
  std::error_code ec;
  // Removing a missing file sets no error, so that case also returns true.
  fs::remove(file, ec);
  if (ec) {
    Log::Error(fmt::format("Files: cannot delete \"{}\": {}", file.string(), ec.message()));
    return false;
  }
  return true;
}

std::vector<fs::path> Files::List(const fs::path& dir, std::string_view extension) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  // The error-code forms keep iteration from throwing; an error while advancing ends the loop, and
  // the files found so far are returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (IsTempName(name)) continue;
    // Compared exactly, including the dot and letter case: ".json" does not match "a.JSON".
    if (!extension.empty() && it->path().extension().string() != extension) continue;
    out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Files::SimulateCrashAfterBytes(std::optional<std::size_t> bytes) {
  crashAfterBytes = bytes;
}

}  // namespace eng
