#pragma once
// Whole-file access. Nothing here throws: failures are logged and reported
// through the return value.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Files {
 public:
  // The whole file as bytes in a string; nullopt when it is missing or
  // unreadable (a missing file is not logged, a read error is).
  static std::optional<std::string> ReadAll(const std::filesystem::path& file);
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file);

  // Replaces the file as a whole: writes a temporary file in the same folder,
  // flushes it to disk, then renames it over the target. A failure (or a
  // crash) at any point leaves the previous file intact. Creates missing
  // parent folders. False (logged) on failure.
  static bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
  static bool WriteAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

  static bool Exists(const std::filesystem::path& file);
  // Moves an existing file out of the way as "<file>.corrupt", or
  // "<file>.corrupt.1", ".2", ... when that name is taken: a file kept aside
  // earlier is never replaced. The new path; nullopt when the file is missing
  // (not logged) or cannot be moved (logged).
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);
  // True when the file is gone afterwards (also when it never existed).
  static bool Delete(const std::filesystem::path& file);
  // Regular files of a folder (not recursive), sorted by name; extension
  // filter like ".json" (empty: all). Temporary files of WriteAtomic are left out.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& dir,
                                                 std::string_view extension = {});

  // Name of the temporary file WriteAtomic uses for a target.
  static std::filesystem::path TempPathFor(const std::filesystem::path& file);

  // Test hook: the next WriteAtomic stops after this many bytes as if the
  // process died there (the temporary file stays, nothing is renamed) and
  // returns false. Reset by a new engine.
  static void SimulateCrashAfterBytes(std::optional<std::size_t> bytes);
};

}  // namespace eng
