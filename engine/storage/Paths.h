#pragma once
// Folders of the simulated device: the persistent data folder (saves,
// key-value store, downloaded language files), the read-only streaming asset
// folder and the game's content folder.
#include <filesystem>

namespace eng {

struct Paths {
  std::filesystem::path dataDir;
  std::filesystem::path streamingDir;  // usually <contentDir>/streaming
  std::filesystem::path contentDir;

  std::filesystem::path Data(const std::filesystem::path& relative) const { return dataDir / relative; }
  std::filesystem::path Streaming(const std::filesystem::path& relative) const {
    return streamingDir / relative;
  }
  std::filesystem::path ResourcesDir() const { return contentDir / "resources"; }
};

}  // namespace eng
