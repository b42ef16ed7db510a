/*
 * Turns the land type JSON into a LandTypeLayout, keeping as much of it as is usable. Load reads
 * the file and hands its text to Parse, which collects the known objects first and then checks
 * each state against them. Problems are logged and cost only the affected part, so callers get a
 * layout, possibly an empty one, rather than an error result.
 */
#include "map/landtype/LandTypeLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

std::optional<LandType> TypeOf(const std::string& name) {
  // The enum value indexes the names, so this array must follow the numbering of LandType;
  // reordering either alone would bind states to the wrong type. The match is exact, including
  // case.
  for (LandType t : {LandType::Village, LandType::Castle, LandType::Post, LandType::City}) {
    static const char* const names[] = {"Village", "Castle", "Post", "City"};
    if (name == names[static_cast<int>(t)]) return t;
  }
  return std::nullopt;
}

// The type check comes before get, which would throw on a number or null; such a field reads as
// empty, just like a missing one.
std::string Text(const nlohmann::json& o, const char* key) {
  return o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

LandTypeLayout::Slot SlotOf(const nlohmann::json& state, const char* key) {
  if (!state.contains(key) || !state[key].is_object()) return {};
  const nlohmann::json& slot = state[key];
  return {Text(slot, "sprite"), Text(slot, "title"), Text(slot, "description")};
}

}  // namespace

LandTypeLayout LandTypeLayout::Parse(std::string_view text, std::string_view source) {
  LandTypeLayout out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root->is_object() || !root->contains("states") || !(*root)["states"].is_array()) {
    error("no \"states\" list; no land type shows anything");
    return out;
  }
  // Read before the states, because their object names are looked up in this list. Without it,
  // each object a state names is reported and dropped.
  if (root->contains("objects") && (*root)["objects"].is_array())
    for (const nlohmann::json& o : (*root)["objects"])
      if (o.is_string()) out.objects.push_back(o.get<std::string>());
  int row = 0;
  for (const nlohmann::json& s : (*root)["states"]) {
    // Counted before any skip, so the number in a message is the entry's place in the file,
    // starting at 1: a bad third entry is reported as state 3 even if the second was skipped.
    ++row;
    const std::optional<LandType> type = s.is_object() ? TypeOf(Text(s, "landType")) : std::nullopt;
    if (!type) {
      error(fmt::format("state {} names no known land type; skipped", row));
      continue;
    }
    // Compares with accepted states only, so the first valid entry of a type wins.
    if (std::any_of(out.states.begin(), out.states.end(),
                    [&](const State& k) { return k.landType == *type; })) {
      error(fmt::format("state {}: the land type {} is listed twice; skipped", row, Text(s, "landType")));
      continue;
    }
    State state;
    state.landType = *type;
    if (s.contains("objects") && s["objects"].is_array())
      for (const nlohmann::json& o : s["objects"]) {
        const std::string name = o.is_string() ? o.get<std::string>() : std::string();
        if (std::find(out.objects.begin(), out.objects.end(), name) == out.objects.end()) {
          error(fmt::format("state {}: \"{}\" is not among the objects; skipped", row, name));
          // Drops this one name; the state keeps its other objects and its slots.
          continue;
        }
        state.objects.push_back(name);
      }
    state.farm = SlotOf(s, "farm");
    state.village = SlotOf(s, "village");
    state.barracks = SlotOf(s, "barracks");
    state.wall = SlotOf(s, "wall");
    out.states.push_back(std::move(state));
  }
  return out;
}

LandTypeLayout LandTypeLayout::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(
        fmt::format("{}: the land type states are missing; no land type shows anything", file.string()));
    return {};
  }
  // Messages from Parse carry just the file name, while the missing-file error above gives the
  // path as passed in.
  return Parse(*text, file.filename().string());
}
