/*
 * Offers the save operations under shorter names and passes each call on to one DataManager,
 * adding no checks or state of its own; SaveFileError passes through to the caller.
 */
#pragma once
// Forwards to the file layer's DataManager, which it holds.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/save/file/DataManager.h"

namespace Wrenfall::SaveLoadManager {

class DataManagerFacade {
 public:
  DataManagerFacade() = default;
  // Fixes the folder for every call; the default constructor leaves it to the running engine's
  // data folder.
  explicit DataManagerFacade(std::filesystem::path folder) : dataManager_(std::move(folder)) {}

  template <class T>
  void Save(const T& data, std::string_view fileName) const {
    dataManager_.SaveData(data, fileName);
  }
  // Static, so one graph can be serialized once and the shared bytes queued for several files.
  template <class T>
  static eng::BackgroundWriter::Bytes Bytes(const T& data) {
    return DataManager::Bytes(data);
  }
  void SaveBytesInBackground(eng::BackgroundWriter::Bytes bytes, std::string_view fileName,
                             std::function<void(const SaveFileError&)> onFailure) const {
    // The buffer handle and the callback are moved on, not copied.
    dataManager_.SaveBytesInBackground(std::move(bytes), fileName, std::move(onFailure));
  }
  template <class T>
  std::shared_ptr<T> Load(std::string_view fileName) const {
    return dataManager_.template LoadData<T>(fileName);
  }
  bool Exists(std::string_view fileName) const { return dataManager_.Exists(fileName); }
  std::optional<std::filesystem::path> KeepAside(std::string_view fileName) const {
    return dataManager_.KeepAside(fileName);
  }

 private:
  DataManager dataManager_;
};

}  // namespace Wrenfall::SaveLoadManager
