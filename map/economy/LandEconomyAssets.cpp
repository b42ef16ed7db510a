/*
 * Turns the land list in a JSON text into one curve asset per land. Load reads the file and hands
 * its text to Parse, which hands the parsed root to Read; each reports its problems and returns
 * what it has, so a bad row costs only that land. The result is indexed by land id minus one and
 * may hold null entries, which users must check.
 */
#include "map/economy/LandEconomyAssets.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

using json = nlohmann::json;
using Assets = std::vector<eng::AssetRef<LandEconomySO>>;

// The result grows to the highest land id, so this limit also bounds its size.
constexpr std::int64_t kMaxLandId = 1000;

// Four tier boundaries, or none when the entry's list is not four numbers.
std::optional<std::vector<float>> Thresholds(const json& entry) {
  if (!entry.contains("levelThresholds") || !entry["levelThresholds"].is_array() ||
      entry["levelThresholds"].size() != 4)
    return std::nullopt;
  std::vector<float> list;
  for (const json& t : entry["levelThresholds"]) {
    // One entry that is not a number rejects the whole list, so a curve never gets a partly read
    // one.
    if (!t.is_number()) return std::nullopt;
    list.push_back(t.get<float>());
  }
  return list;
}

eng::AssetRef<LandEconomySO> NewAsset(int land, const std::vector<float>& thresholds) {
  auto asset = std::make_shared<LandEconomySO>("LandEconomy_" + std::to_string(land));
  // Value and price of all five curves each get their own copy, so overwriting one later leaves
  // the others alone.
  for (LandMLData* curves : {&asset->attackEconomy, &asset->incomeEconomy, &asset->populationEconomy,
                             &asset->defenceEconomy, &asset->landLevelEconomy}) {
    curves->Value.levelThresholds = thresholds;
    curves->Price.levelThresholds = thresholds;
  }
  return asset;
}

Assets Read(const json& root, std::string_view source) {
  Assets out;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root.is_object() || !root.contains("lands") || !root["lands"].is_array()) {
    error("no \"lands\" list; no land has castle curves");
    return out;
  }
  int row = 0;
  for (const json& entry : root["lands"]) {
    ++row;
    // The order matters: the key is looked up only after it is known to exist, and the range is
    // checked in 64 bits before the id is narrowed to int.
    if (!entry.is_object() || !entry.contains("land") || !entry["land"].is_number_integer() ||
        entry["land"].get<std::int64_t>() < 1 || entry["land"].get<std::int64_t>() > kMaxLandId) {
      error(fmt::format("row {} has no land id and is skipped", row));
      continue;
    }
    const int land = entry["land"].get<int>();
    const auto index = static_cast<std::size_t>(land - 1);
    // The first row of a land wins; a later one does not replace it.
    if (index < out.size() && out[index]) {
      error(fmt::format("land {} is listed twice; row {} is skipped", land, row));
      continue;
    }
    auto thresholds = Thresholds(entry);
    if (!thresholds) {
      error(fmt::format("land {} has no list of four \"levelThresholds\"; its curves start at four zeros",
                        land));
      thresholds = std::vector<float>(4, 0.0f);
    }
    // Rows may come in any order. If land 3 comes first, the list grows to three entries and the
    // first two stay null until their rows arrive.
    if (out.size() <= index) out.resize(index + 1);
    out[index] = NewAsset(land, *thresholds);
  }
  std::string missing;
  // Only gaps below the highest listed id can be found here; lands after it go unreported.
  for (std::size_t i = 0; i < out.size(); ++i)
    if (!out[i]) missing += (missing.empty() ? "" : ", ") + std::to_string(i + 1);
  if (!missing.empty()) error("lands " + missing + " are not listed; they have no castle curves");
  return out;
}

}  // namespace

Assets LandEconomyAssets::Parse(std::string_view text, std::string_view source) {
  const auto root = eng::Json::Parse(text, source);
  if (!root) return {};
  return Read(*root, source);
}

Assets LandEconomyAssets::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the land castle curves are missing; no land has them", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}
