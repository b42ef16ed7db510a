/*
 * Reads two lists of land ids from JSON text and keeps the usable entries in file order. Load
 * fetches the text and hands it to Parse, with the bare file name as the source named in the
 * reports.
 */
#include "map/offers/MapOfferLayout.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

std::vector<int> ReadIds(const nlohmann::json& root, const char* kind, std::string_view source) {
  std::vector<int> ids;
  // A kind left out gives an empty list without a report. The check must come first, because
  // indexing a const json object with a missing key is undefined.
  if (!root.contains(kind)) return ids;
  const nlohmann::json& list = root[kind];
  if (!list.is_array()) {
    eng::Log::Error(
        fmt::format("{}: \"{}\" is no list of land ids; no land carries that offer", source, kind));
    return ids;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& id = list[i];
    // The type is tested first, since get would throw on text. The upper limit keeps the later
    // conversion to int in range; [2, 2, -1, 5] yields 2 and 5.
    if (!id.is_number_integer() || id.get<long long>() <= 0 || id.get<long long>() > 1000000) {
      eng::Log::Error(fmt::format("{}: \"{}\" entry {} is no land id; skipped", source, kind, i + 1));
      continue;
    }
    const int land = id.get<int>();
    if (std::find(ids.begin(), ids.end(), land) != ids.end()) {
      eng::Log::Error(fmt::format("{}: \"{}\" lists land {} twice; skipped", source, kind, land));
      continue;
    }
    ids.push_back(land);
  }
  return ids;
}

}  // namespace

MapOfferLayout MapOfferLayout::Parse(std::string_view text, std::string_view source) {
  const auto root = eng::Json::Parse(text, source);
  if (!root) return {};
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: no object of offer lists; no land carries an offer", source));
    return {};
  }
  return MapOfferLayout{ReadIds(*root, "money", source), ReadIds(*root, "population", source)};
}

MapOfferLayout MapOfferLayout::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the map offers are missing; no land carries an offer", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}
