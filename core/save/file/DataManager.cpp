#include "core/save/file/DataManager.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace Wrenfall::SaveLoadManager {

namespace fs = std::filesystem;

fs::path DataManager::Folder() const {
  if (folder_) return *folder_;
  return eng::Engine::Current().Paths().dataDir;
}

fs::path DataManager::PathOf(std::string_view fileName) const {
  return Folder() / (std::string(fileName) + std::string(kExtension));
}

bool DataManager::Exists(std::string_view fileName) const {
  std::error_code ec;
  return fs::exists(PathOf(fileName), ec);
}

std::optional<fs::path> DataManager::KeepAside(std::string_view fileName) const {
  return eng::Files::KeepAside(PathOf(fileName));
}

void DataManager::WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (!eng::Files::WriteAtomic(path, bytes)) throw SaveFileError("Cannot write \"" + path.string() + "\"");
}

std::vector<std::uint8_t> DataManager::ReadFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) throw SaveFileError("Could not find file \"" + path.string() + "\"");
  if (!fs::is_regular_file(path, ec)) throw SaveFileError("\"" + path.string() + "\" is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SaveFileError("Cannot open \"" + path.string() + "\" for reading");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw SaveFileError("Error while reading \"" + path.string() + "\"");
  return bytes;
}

}  // namespace Wrenfall::SaveLoadManager
