#pragma once
// Which lands of the world map border each other, read from the designer's
// content/map/LandBorders.json:
//   {"borders": [{"land": 1, "neighbours": [2, 9]}, ...]}
// one row per land, its neighbours in the order the map walks them (a border
// is listed on both of its lands). A row that cannot be read (no land id, a
// land listed twice, neighbours that are not land ids, a land bordering
// itself) is reported and skipped; a missing or broken file is reported and
// the lands border nothing.
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

struct LandBorders {
  std::map<int, std::vector<int>> neighbours;

  static LandBorders Load(const std::filesystem::path& file);
  static LandBorders Parse(std::string_view text, std::string_view source);
};
