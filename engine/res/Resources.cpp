/*
 * Stores assets in a vector that keeps registration order, with a map from normalised path to
 * position for quick lookup. Register, Unregister and Clear must keep the two in step. LoadText
 * looks here first, then tries files and registers what it reads, so a later load returns the same
 * object.
 */
#include "engine/res/Resources.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace eng {

Resources::Resources(std::filesystem::path contentResourcesDir) : dir_(std::move(contentResourcesDir)) {}

std::string Resources::NormalizePath(std::string_view path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  while (!p.empty() && p.back() == '/') p.pop_back();
  return p;
}

void Resources::Register(std::string_view path, AssetRef<Asset> asset) {
  if (!asset) {
    Unregister(path);
    return;
  }
  std::string key = NormalizePath(path);
  auto it = index_.find(key);
  if (it != index_.end()) {
    // Replacing in place keeps the entry's position, and so its turn in All().
    entries_[it->second].asset = std::move(asset);
    return;
  }
  // The map copies key here, before the next line moves it into the entry.
  index_.emplace(key, entries_.size());
  entries_.push_back(Entry{std::move(key), std::move(asset)});
}

void Resources::Unregister(std::string_view path) {
  auto it = index_.find(NormalizePath(path));
  if (it == index_.end()) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  // Erasing shifts later entries down by one, so their stored positions are rebuilt: after
  // removing entry 1 of 4, entries 2 and 3 become 1 and 2.
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].path, i);
}

bool Resources::Has(std::string_view path) const {
  return Find(path) != nullptr;
}

void Resources::Clear() {
  entries_.clear();
  index_.clear();
}

AssetRef<Asset> Resources::Find(std::string_view path) const {
  auto it = index_.find(NormalizePath(path));
  return it == index_.end() ? nullptr : entries_[it->second].asset;
}

AssetRef<TextAsset> Resources::LoadText(std::string_view path) {
  std::string key = NormalizePath(path);
  // A registered asset of another type gives null here and hides any file of the same path.
  if (AssetRef<Asset> a = Find(key)) return std::dynamic_pointer_cast<TextAsset>(a);
  if (key.empty() || dir_.empty()) return nullptr;
  std::filesystem::path rel(key);
  if (rel.is_absolute()) return nullptr;
  // Checked part by part, so a name that merely contains two dots, such as "a..b", is still
  // accepted.
  for (const auto& part : rel)
    if (part == "..") {
      Log::Warning(fmt::format("Resources: path \"{}\" leaves the resources folder; not loaded.", key));
      return nullptr;
    }
  // The order decides when several files share a name: .json wins over .txt, and .txt over .csv.
  for (const char* ext : {".json", ".txt", ".csv"}) {
    std::filesystem::path file = dir_ / rel;
    // Appends rather than replacing an extension, so "Level-1.5" becomes "Level-1.5.json".
    file += ext;
    if (auto text = Files::ReadAll(file)) {
      auto asset = std::make_shared<TextAsset>(rel.filename().string(), std::move(*text));
      Register(key, asset);
      return asset;
    }
  }
  // A miss is not remembered, so a file added later is found by the next call.
  return nullptr;
}

}  // namespace eng
