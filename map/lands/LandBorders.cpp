/*
 * Turns border JSON into a map from land id to neighbour ids. Load reads the file and hands its
 * text to Parse, which passes the parsed root to Read for row-by-row checks. Problems are logged
 * under the source name, and callers get whatever rows were usable, possibly none.
 */
#include "map/lands/LandBorders.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

using json = nlohmann::json;

// The range is checked on a 64-bit value, so the later get<int>() calls cannot overflow. Zero and
// negative ids fail here.
bool IsLandId(const json& j) {
  return j.is_number_integer() && j.get<std::int64_t>() > 0 && j.get<std::int64_t>() <= 100000;
}

LandBorders Read(const json& root, std::string_view source) {
  LandBorders out;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root.is_object() || !root.contains("borders") || !root["borders"].is_array()) {
    error("no \"borders\" list; the lands border nothing");
    return out;
  }
  int row = 0;
  for (const json& entry : root["borders"]) {
    ++row;
    if (!entry.is_object() || !entry.contains("land") || !IsLandId(entry["land"])) {
      error(fmt::format("row {} has no land id and is skipped", row));
      continue;
    }
    const int land = entry["land"].get<int>();
    if (out.neighbours.count(land)) {
      error(fmt::format("land {} is listed twice; row {} is skipped", land, row));
      continue;
    }
    if (!entry.contains("neighbours") || !entry["neighbours"].is_array()) {
      error(fmt::format("land {} has no \"neighbours\" list and is skipped", land));
      continue;
    }
    std::vector<int> list;
    bool ok = true;
    for (const json& n : entry["neighbours"]) {
      // One bad id drops the whole row: land 3 with neighbours [2, 3] is not stored with just 2.
      // As nothing is stored, a later row for land 3 is still accepted.
      if (!IsLandId(n) || n.get<int>() == land) {
        ok = false;
        break;
      }
      list.push_back(n.get<int>());
    }
    if (!ok) {
      error(fmt::format("land {} names a neighbour that is no other land's id; the row is skipped", land));
      continue;
    }
    out.neighbours.emplace(land, std::move(list));
  }
  return out;
}

}  // namespace

LandBorders LandBorders::Parse(std::string_view text, std::string_view source) {
  const auto root = eng::Json::Parse(text, source);
  if (!root) return {};
  return Read(*root, source);
}

LandBorders LandBorders::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the land borders are missing; the lands border nothing", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}
