#pragma once
// The world map's template: where each land tile lies and which castle or
// city picture it carries, read from the designer's content/map/MapTemplate.json:
//   {"tiles": [{"land": 1, "position": [0, 0, 0], "castle": "Castle_Keep"},
//              {"land": 4, "position": [90, 0, 0], "city": "City_Plain"}, ...]}
// one tile per land of the land page plus the synthetic land -1. A tile that
// cannot be read (no land id, a land listed twice, no position) is reported
// and skipped; a missing or broken file is reported and the map has no tiles.
//
// MakeMapTemplate turns the layout into the object tree the land manager
// copies at start: an object "Map" holding one object "Land <id>" per tile
// with its tile, label, rewarded-landlord timer and (city lands) city
// picture, its shape, border, decorations, pictures, label canvas with the
// land's button, warning marker and tap handler; the tiles joined by the borders.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "map/lands/CityVisualConfig.h"
#include "map/lands/LandBorders.h"

struct MapTileLayout {
  int land = 0;
  eng::Vec3 position;
  std::string castle;  // empty: no castle picture
  std::string city;    // empty: no city picture
};

// Where the widgets sit on a tile's label canvas (canvas units, from its
// centre), from the template's optional "labels" object, e.g.
//   "labels": {"name": [0, 50], "population": [30, -30], "icon": [-110, -30],
//              "crown": [0, 0], "winChance": [0, -90], "shield": [0, 130],
//              "landlordTimer": [0, -140]}
// A part left out keeps its place below; a part that is not [x, y] is
// reported and keeps it too.
struct MapLabelLayout {
  eng::Vec2 name{0, 50};
  eng::Vec2 population{30, -30};
  eng::Vec2 icon{-110, -30};
  eng::Vec2 crown{0, 0};
  eng::Vec2 winChance{0, -90};
  eng::Vec2 shield{0, 130};
  eng::Vec2 landlordTimer{0, -140};
};

struct MapLayout {
  std::vector<MapTileLayout> tiles;
  MapLabelLayout labels;

  static MapLayout Load(const std::filesystem::path& file);
  static MapLayout Parse(std::string_view text, std::string_view source);
};

eng::AssetRef<eng::ObjectTemplate> MakeMapTemplate(MapLayout layout, LandBorders borders,
                                                   std::shared_ptr<CityVisualConfig> cityVisuals);
