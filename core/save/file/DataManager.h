#pragma once
// Writes and reads one record graph per file in the persistent data folder:
// "<folder>/<file name>.yarv", MS-NRBF. A write replaces the file as a whole
// through a temporary file in the same folder (flushed, then renamed over the
// old one), so an interrupted write leaves the previous file intact. A read
// takes the graph up to its end record (later bytes are ignored) and checks
// that the root has the requested class. Every failure throws SaveFileError.
// The game's own saves write their bytes in the background (the engine's
// background writer, same replacement); every read, existence check and move
// aside waits for the writes queued before it.
//
//   Wrenfall::SaveLoadManager::DataManager files;
//   files.SaveData(*gameData, "GameData");
//   std::shared_ptr<GameData> g = files.LoadData<GameData>("GameData");
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/file/SaveFileError.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/storage/BackgroundWriter.h"

namespace Wrenfall::SaveLoadManager {

class DataManager {
 public:
  static constexpr std::string_view kExtension = ".yarv";
  // The largest file a read takes (64 MB, hundreds of times a long game's
  // save): a larger one is refused before it is read into memory, as any
  // unreadable file is.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

  // Files in the running engine's persistent data folder.
  DataManager() = default;
  // Files in this folder (tools and tests).
  explicit DataManager(std::filesystem::path folder) : folder_(std::move(folder)) {}

  template <class T>
  void SaveData(const T& data, std::string_view fileName) const {
    WriteFile(PathOf(fileName), eng::nrbf::Serialize(data));
  }

  // The bytes of one graph, to be written to one file or several.
  template <class T>
  static eng::BackgroundWriter::Bytes Bytes(const T& data) {
    return std::make_shared<const std::vector<std::uint8_t>>(eng::nrbf::Serialize(data));
  }
  // Queues the replacement of the file by `bytes` on the running engine's
  // background writer; when it fails, `onFailure` runs on the frame thread
  // with the SaveFileError it would have thrown.
  void SaveBytesInBackground(eng::BackgroundWriter::Bytes bytes, std::string_view fileName,
                             std::function<void(const SaveFileError&)> onFailure) const;

  template <class T>
  std::shared_ptr<T> LoadData(std::string_view fileName) const {
    const std::filesystem::path path = PathOf(fileName);
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    eng::nrbf::Loaded<T> loaded = eng::nrbf::Deserialize<T>(bytes);
    if (!loaded) throw SaveFileError("Cannot read \"" + path.string() + "\": " + loaded.error);
    return std::move(loaded.value);
  }

  // "<folder>/<fileName>.yarv".
  std::filesystem::path PathOf(std::string_view fileName) const;
  bool Exists(std::string_view fileName) const;
  // Moves an existing file aside as "<name>.yarv.corrupt" (".corrupt.1", ...
  // when that name is taken) and returns the new path; nullopt when there is
  // no file or it cannot be moved (logged).
  std::optional<std::filesystem::path> KeepAside(std::string_view fileName) const;

 private:
  std::filesystem::path Folder() const;
  // Waits for the running engine's queued writes (none without an engine).
  static void WaitForWrites();
  static void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

  std::optional<std::filesystem::path> folder_;
};

}  // namespace Wrenfall::SaveLoadManager
