/*
 * Maps save names to paths and does the file work under the typed save and load templates of the
 * header. Writes either happen at once or are queued on the engine's background writer. Reads,
 * existence checks and moves aside first flush that queue, so they see the result of earlier
 * queued saves.
 */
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

// Looked up on each call, so a manager without its own folder needs a running engine whenever it
// forms a path.
fs::path DataManager::Folder() const {
  if (folder_) return *folder_;
  return eng::Engine::Current().Paths().dataDir;
}

fs::path DataManager::PathOf(std::string_view fileName) const {
  // The extension is appended, not replaced, so a name with a dot keeps it: "a.b" gives
  // "a.b.yarv".
  return Folder() / (std::string(fileName) + std::string(kExtension));
}

void DataManager::WaitForWrites() {
  if (eng::Engine::HasCurrent()) eng::Engine::Current().Writes().Flush();
}

bool DataManager::Exists(std::string_view fileName) const {
  WaitForWrites();
  std::error_code ec;
  return fs::exists(PathOf(fileName), ec);
}

std::optional<fs::path> DataManager::KeepAside(std::string_view fileName) const {
  WaitForWrites();
  return eng::Files::KeepAside(PathOf(fileName));
}

void DataManager::WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (!eng::Files::WriteAtomic(path, bytes)) throw SaveFileError("Cannot write \"" + path.string() + "\"");
}

void DataManager::SaveBytesInBackground(eng::BackgroundWriter::Bytes bytes, std::string_view fileName,
                                        std::function<void(const SaveFileError&)> onFailure) const {
  fs::path path = PathOf(fileName);
  // Built before the path is moved into the writer, because the failure callback still needs the
  // name.
  std::string what = "Cannot write \"" + path.string() + "\"";
  eng::Engine::Current().Writes().Write(
      std::move(path), std::move(bytes),
      [what = std::move(what), onFailure = std::move(onFailure)](const std::string&) {
        // An empty onFailure is allowed; the failure is then dropped here.
        if (onFailure) onFailure(SaveFileError(what));
      });
}

std::vector<std::uint8_t> DataManager::ReadFile(const fs::path& path) {
  WaitForWrites();
  std::error_code ec;
  if (!fs::exists(path, ec)) throw SaveFileError("Could not find file \"" + path.string() + "\"");
  if (!fs::is_regular_file(path, ec)) throw SaveFileError("\"" + path.string() + "\" is not a file");
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw SaveFileError("Cannot open \"" + path.string() + "\" for reading");
  // The file in one block.
  const std::streamoff size = in.tellg();
  // Checked before the buffer is allocated. The limit is 64 << 20 = 67108864 bytes; a file of
  // exactly that size is still read.
  if (size > 0 && static_cast<std::uintmax_t>(size) > kMaxFileBytes)
    throw SaveFileError("\"" + path.string() + "\" is " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(kMaxFileBytes >> 20) + " MB of the largest save; it is not read");
  std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read counts as an error, so a caller never gets part of a file.
  if (in.bad() || static_cast<std::size_t>(in.gcount()) != bytes.size())
    throw SaveFileError("Error while reading \"" + path.string() + "\"");
  return bytes;
}

}  // namespace Wrenfall::SaveLoadManager
