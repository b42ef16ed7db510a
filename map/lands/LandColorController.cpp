/*
 * Reads the kingdoms' colours from JSON and answers colour queries from a lookup map. ParseTable
 * only appends rows to the list, and OnCreate copies that list into the map the getters read. The
 * table therefore has to be loaded before OnCreate, as rows added later do not reach the getters.
 * The shadow colour bypasses the map and changes as soon as it is parsed.
 */
#include "map/lands/LandColorController.h"

#include <fmt/format.h>

#include <optional>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

using json = nlohmann::json;

std::optional<eng::Color> ReadColor(const json& j) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return std::nullopt;
  // Alpha starts at 255, so a three-part colour is opaque: [10, 20, 30] becomes 10, 20, 30, 255,
  // while a fourth part replaces the 255.
  int parts[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255) return std::nullopt;
    parts[i] = j[i].get<int>();
  }
  return eng::Color::FromBytes(parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace

void LandColorController::OnCreate() {
  Singleton<LandColorController>::OnCreate();
  // A duplicate leaves before registering, so _registered stays false and its OnDestroy does not
  // unregister the instance in use.
  if (IsDuplicate()) return;
  ILandColorController::Register(*this, *this);
  _registered = true;
  _colorMap.clear();
  for (const KingdomColor& entry : _kingdomColorList) {
    // emplace does not overwrite an existing key, which is what makes the first entry for a
    // kingdom win.
    if (_colorMap.emplace(entry.Family, entry).second) continue;
    eng::Log::Warning(fmt::format("Duplicate KingdomFamily color definition for '{}' in LandColorController. "
                                  "The first entry will be used.",
                                  KingdomFamilyName(entry.Family)),
                      this);
  }
}

void LandColorController::OnDestroy() {
  if (_registered) ILandColorController::Unregister(this);
  _registered = false;
  Singleton<LandColorController>::OnDestroy();
}

eng::Color LandColorController::GetBackgroundColor(KingdomFamily family) const {
  const auto it = _colorMap.find(family);
  return it == _colorMap.end() ? eng::Color::White() : it->second.BackgroundColor;
}

eng::Color LandColorController::GetBorderColor(KingdomFamily family) const {
  const auto it = _colorMap.find(family);
  return it == _colorMap.end() ? eng::Color::White() : it->second.BorderColor;
}

void LandColorController::SetDarkMode(bool active) {
  if (eng::SceneObject* backdrop = DarkBg.Get()) backdrop->SetActive(active);
}

void LandColorController::ParseTable(std::string_view text, std::string_view source) {
  const auto root = eng::Json::Parse(text, source);
  if (!root) return;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root->is_object()) {
    error("the colour table is no object; the lands stay white");
    return;
  }
  if (root->contains("shadowColor")) {
    // A bad shadow colour is reported but does not stop the kingdom rows below from being read.
    if (const auto shadow = ReadColor((*root)["shadowColor"]))
      _shadowColor = *shadow;
    else
      error("\"shadowColor\" is no colour; locked lands keep the default shadow");
  }
  if (!root->contains("kingdoms") || !(*root)["kingdoms"].is_array()) {
    error("no \"kingdoms\" list; the lands stay white");
    return;
  }
  int row = 0;
  for (const json& entry : (*root)["kingdoms"]) {
    // Counted before any check, so the reported number is the row's position in the list, starting
    // at 1.
    ++row;
    const auto family = entry.is_object() && entry.contains("family") && entry["family"].is_string()
                            ? ParseKingdomFamily(entry["family"].get<std::string>())
                            : std::nullopt;
    const auto background =
        entry.is_object() && entry.contains("background") ? ReadColor(entry["background"]) : std::nullopt;
    const auto border =
        entry.is_object() && entry.contains("border") ? ReadColor(entry["border"]) : std::nullopt;
    // A row is taken whole or not at all; a valid background with a broken border adds nothing.
    if (!family || !background || !border) {
      error(
          fmt::format("row {} needs a kingdom's member name, a \"background\" and a \"border\" colour; it is "
                      "skipped",
                      row));
      continue;
    }
    _kingdomColorList.push_back(KingdomColor{*family, *background, *border});
  }
}

void LandColorController::LoadTable(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the kingdom colours are missing; the lands stay white", file.string()));
    return;
  }
  ParseTable(*text, file.filename().string());
}
