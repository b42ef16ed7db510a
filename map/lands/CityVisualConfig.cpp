/*
 * Reads the list of city picture tiers from JSON and picks the tier for a number of castle
 * upgrades. Load passes the file's text to Parse, and both return a config even on failure, so
 * callers get an empty list instead of null.
 */
#include "map/lands/CityVisualConfig.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

// With tiers at 4, 10 and 20, a count of 12 fails 20, meets 10 and returns 1; a count of 3 returns
// -1. The list is not sorted here, so its order in the file decides which tier wins.
int CityVisualConfig::FindTier(int upgradeCount) const {
  for (int i = static_cast<int>(upgradeTiers.size()) - 1; i >= 0; --i) {
    const VisualTier& tier = upgradeTiers[static_cast<std::size_t>(i)];
    if (tier.RequiredUpgrades && tier.RequiredUpgrades->Value <= upgradeCount) return i;
  }
  return -1;
}

eng::AssetRef<eng::Sprite> CityVisualConfig::GetSpriteForUpgradeCount(int upgradeCount) const {
  const int tier = FindTier(upgradeCount);
  return tier < 0 ? nullptr : upgradeTiers[static_cast<std::size_t>(tier)].Sprite;
}

// The result 0 stands both for the first tier and for no tier at all; GetSpriteForUpgradeCount
// tells them apart by returning null.
int CityVisualConfig::GetTierIndex(int upgradeCount) const {
  const int tier = FindTier(upgradeCount);
  return tier < 0 ? 0 : tier;
}

std::shared_ptr<CityVisualConfig> CityVisualConfig::Parse(std::string_view text, std::string_view source) {
  auto config = std::make_shared<CityVisualConfig>();
  const auto root = eng::Json::Parse(text, source);
  if (!root) return config;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root->is_object() || !root->contains("tiers") || !(*root)["tiers"].is_array()) {
    error("no \"tiers\" list; city lands show no picture");
    return config;
  }
  int row = 0;
  for (const auto& entry : (*root)["tiers"]) {
    // Counted before the checks, so a message names the entry's place in the file, starting at 1,
    // even after skipped tiers.
    ++row;
    // The checks run left to right, so a value is read only once its key and type are known. A
    // count written as 4.0 is not a whole number here and the tier is skipped.
    if (!entry.is_object() || !entry.contains("requiredUpgrades") ||
        !entry["requiredUpgrades"].is_number_integer() || !entry.contains("sprite") ||
        !entry["sprite"].is_string() || entry["sprite"].get<std::string>().empty()) {
      error(
          fmt::format("tier {} needs a whole \"requiredUpgrades\" and a \"sprite\" id; it is skipped", row));
      continue;
    }
    VisualTier tier;
    tier.RequiredUpgrades = std::make_shared<IntSO>();
    tier.RequiredUpgrades->Value = entry["requiredUpgrades"].get<int>();
    tier.Sprite = std::make_shared<eng::Sprite>(entry["sprite"].get<std::string>());
    config->upgradeTiers.push_back(std::move(tier));
  }
  return config;
}

std::shared_ptr<CityVisualConfig> CityVisualConfig::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(
        fmt::format("{}: the city pictures are missing; city lands show no picture", file.string()));
    return std::make_shared<CityVisualConfig>();
  }
  return Parse(*text, file.filename().string());
}
