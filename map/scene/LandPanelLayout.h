#pragma once
// The designer's layout of the land panels, content/map/LandPanels.json:
//   {"panelSize": [1000, 1050],
//    "backgrounds": [{"landType": "Village", "sprite": "LandPanelBg_Village"}, ...]}
// the selected-land panel's size (its height is then set per land) and the
// own-land panel's background picture per land type. A broken entry is
// reported and skipped; a missing or broken file is reported and the
// defaults (1000 x 1050, no backgrounds) stay.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "map/panel/LandPanelHandler.h"

struct LandPanelLayout {
  eng::Vec2 panelSize{1000, 1050};
  std::vector<LandBackground> backgrounds;

  static LandPanelLayout Load(const std::filesystem::path& file);
  static LandPanelLayout Parse(std::string_view text, std::string_view source);
};
