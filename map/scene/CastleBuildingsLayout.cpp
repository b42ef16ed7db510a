/*
 * Reads the castle widgets' designer data into a map keyed by widget name. Load fetches the file
 * and Parse does the checking, so the same rules hold for text from elsewhere. Problems are logged
 * and cost at most the entry they are in, and the result is always usable, if perhaps empty.
 */
#include "map/scene/CastleBuildingsLayout.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

using json = nlohmann::json;

// A missing key is fine and leaves the default in place; only a value that is present but not two
// numbers gives false.
bool ReadVec2(const json& entry, const char* key, eng::Vec2& out) {
  if (!entry.contains(key)) return true;
  const json& v = entry[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

}  // namespace

CastleBuildingsLayout CastleBuildingsLayout::Parse(std::string_view text, std::string_view source) {
  CastleBuildingsLayout out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root->is_object() || !root->contains("buildings") || !(*root)["buildings"].is_array()) {
    error("no \"buildings\" list; the castle widgets have no tiers");
    return out;
  }
  // Counts from 1 and includes skipped entries, so the number in a message matches the place in
  // the file.
  int row = 0;
  for (const json& entry : (*root)["buildings"]) {
    ++row;
    if (!entry.is_object() || !entry.contains("widget") || !entry["widget"].is_string()) {
      error(fmt::format("building {} names no widget and is skipped", row));
      continue;
    }
    const std::string name = entry["widget"].get<std::string>();
    CastleBuildingLayout widget;
    widget.initialFree = entry.value("initialFree", false);
    if (entry.contains("sprite") && entry["sprite"].is_string())
      widget.sprite = entry["sprite"].get<std::string>();
    if (!ReadVec2(entry, "position", widget.position) || !ReadVec2(entry, "info", widget.info)) {
      error(fmt::format("{}: a place is not [x, y]; the widget is skipped", name));
      continue;
    }
    // Each bound must be above the one before, and the first above 0: 5, 10, 20 passes, while 5, 5
    // or 0, 10 does not. One bad tier drops the whole widget, because a partial list would give
    // wrong ranges.
    int last = 0;
    bool bad = false;
    if (entry.contains("tiers") && entry["tiers"].is_array())
      for (const json& tier : entry["tiers"]) {
        if (!tier.is_object() || !tier.contains("below") || !tier["below"].is_number_integer() ||
            tier["below"].get<int>() <= last) {
          bad = true;
          break;
        }
        last = tier["below"].get<int>();
        widget.tiers.push_back({last, tier.value("scale", 1.0f)});
      }
    if (bad) {
      error(fmt::format("{}: the tiers are not rising bounds; the widget is skipped", name));
      continue;
    }
    // emplace leaves an existing entry untouched, so the first valid entry for a name wins.
    if (!out.widgets.emplace(name, std::move(widget)).second)
      error(fmt::format("{} is listed twice; the second entry is skipped", name));
  }
  return out;
}

CastleBuildingsLayout CastleBuildingsLayout::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(
        fmt::format("{}: the castle buildings are missing; the widgets have no tiers", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}
