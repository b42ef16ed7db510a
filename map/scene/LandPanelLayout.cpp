/*
 * Reads the land panels' size and background pictures over built-in defaults. Load fetches the
 * file and passes its text to Parse, which checks the two parts separately, so a bad size does not
 * cost the backgrounds. Each problem found here is logged, and the caller gets a usable layout
 * either way.
 */
#include "map/scene/LandPanelLayout.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

using json = nlohmann::json;

// Compares with the names LandTypeName gives, so the match is exact and case-sensitive: "Village"
// is found, "village" is not. A type missing from this list cannot get a background.
std::optional<LandType> ParseLandType(const json& value) {
  if (!value.is_string()) return std::nullopt;
  for (const LandType type : {LandType::Village, LandType::Castle, LandType::Post, LandType::City})
    if (value.get<std::string>() == LandTypeName(type)) return type;
  return std::nullopt;
}

}  // namespace

LandPanelLayout LandPanelLayout::Parse(std::string_view text, std::string_view source) {
  LandPanelLayout out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root->is_object()) {
    error("the land panels' layout is not an object; the defaults stay");
    return out;
  }
  if (root->contains("panelSize")) {
    const json& size = (*root)["panelSize"];
    // Both sides must be above zero; [1000, 0] is refused as a whole and does not change the width
    // alone.
    if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number() &&
        size[0].get<float>() > 0 && size[1].get<float>() > 0)
      out.panelSize = {size[0].get<float>(), size[1].get<float>()};
    else
      error("\"panelSize\" is not [width, height]; the panel keeps 1000 x 1050");
  }
  // Leaving the list out is allowed and is not reported.
  if (!root->contains("backgrounds")) return out;
  if (!(*root)["backgrounds"].is_array()) {
    error("\"backgrounds\" is not a list; no land type has a background");
    return out;
  }
  int row = 0;
  for (const json& entry : (*root)["backgrounds"]) {
    ++row;
    const auto type =
        entry.is_object() && entry.contains("landType") ? ParseLandType(entry["landType"]) : std::nullopt;
    if (!type || !entry.contains("sprite") || !entry["sprite"].is_string() ||
        entry["sprite"].get<std::string>().empty()) {
      error(fmt::format("background {} names no known land type and sprite and is skipped", row));
      continue;
    }
    // Entries keep the file's order, and repeated types are not merged: two rows for "Castle" give
    // two backgrounds.
    out.backgrounds.push_back({*type, std::make_shared<eng::Sprite>(entry["sprite"].get<std::string>())});
  }
  return out;
}

LandPanelLayout LandPanelLayout::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the land panels' layout is missing; the defaults stay", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}
