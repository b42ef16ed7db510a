#pragma once
// The game's door to the save files (IDataManagerFacade): forwards to the file
// layer's DataManagerFacade, which it holds.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/save/IDataManagerFacade.h"
#include "core/save/file/DataManagerFacade.h"

class DataManagerFacadeAdapter {
 public:
  DataManagerFacadeAdapter() = default;
  explicit DataManagerFacadeAdapter(std::filesystem::path folder) : facade_(std::move(folder)) {}

  template <class T>
  void Save(const T& data, std::string_view fileName) const {
    facade_.Save(data, fileName);
  }
  // One serialization for several files: the bytes, then a background write per file.
  template <class T>
  static eng::BackgroundWriter::Bytes Bytes(const T& data) {
    return Wrenfall::SaveLoadManager::DataManagerFacade::Bytes(data);
  }
  void SaveBytesInBackground(
      eng::BackgroundWriter::Bytes bytes, std::string_view fileName,
      std::function<void(const Wrenfall::SaveLoadManager::SaveFileError&)> onFailure) const {
    facade_.SaveBytesInBackground(std::move(bytes), fileName, std::move(onFailure));
  }
  template <class T>
  std::shared_ptr<T> Load(std::string_view fileName) const {
    return facade_.template Load<T>(fileName);
  }
  bool Exists(std::string_view fileName) const { return facade_.Exists(fileName); }
  std::optional<std::filesystem::path> KeepAside(std::string_view fileName) const {
    return facade_.KeepAside(fileName);
  }

 private:
  Wrenfall::SaveLoadManager::DataManagerFacade facade_;
};
