#pragma once
// Assets by resource path ("GameSettings", "Levels/Level-1",
// "Localization/ActionLocalization_en"). Registered assets come first; text
// assets are also found as files <resourcesDir>/<path>.json|.txt|.csv and kept
// once loaded. Missing assets give null: the caller decides what to log.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/res/TextAsset.h"

namespace eng {

class Resources {
 public:
  Resources() = default;
  explicit Resources(std::filesystem::path contentResourcesDir);

  const std::filesystem::path& Directory() const { return dir_; }

  // Registers (or replaces) the asset under path. A null asset removes the entry.
  void Register(std::string_view path, AssetRef<Asset> asset);
  void Unregister(std::string_view path);
  bool Has(std::string_view path) const;
  void Clear();

  // The asset under path if it is a T; a text asset may come from a file.
  template <class T>
  AssetRef<T> Load(std::string_view path) {
    if (AssetRef<Asset> a = Find(path)) return std::dynamic_pointer_cast<T>(a);
    if constexpr (std::is_base_of_v<T, TextAsset>) {
      return std::static_pointer_cast<T>(LoadText(path));
    } else {
      return nullptr;
    }
  }
  // A registered text asset or one read from the resources folder (null when
  // neither exists or the path is unsafe: absolute or leaving the folder).
  AssetRef<TextAsset> LoadText(std::string_view path);

  // Every loaded or registered asset that is a T, in registration order.
  template <class T>
  std::vector<AssetRef<T>> All() const {
    std::vector<AssetRef<T>> out;
    for (const auto& e : entries_)
      if (auto t = std::dynamic_pointer_cast<T>(e.asset)) out.push_back(std::move(t));
    return out;
  }

  // Normalised form of a resource path ('\\' → '/', no leading or trailing '/').
  static std::string NormalizePath(std::string_view path);

 private:
  struct Entry {
    std::string path;
    AssetRef<Asset> asset;
  };
  AssetRef<Asset> Find(std::string_view path) const;

  std::filesystem::path dir_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace eng
