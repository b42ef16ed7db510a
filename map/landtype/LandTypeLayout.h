#pragma once
// What the land type view shows for each land type, from the designer's
// content/map/LandTypeStates.json:
//   {"objects": ["VillageBanner", ...],
//    "states": [{"landType": "Village", "objects": ["VillageBanner"],
//                "farm": {"sprite": "Slot_Farm_Village", "title": "KEY", "description": "KEY"},
//                "village": {...}, "barracks": {...}, "wall": {...}}, ...]}
// Titles and descriptions are language keys. A state of an unknown land
// type, a type listed twice or an object that is not in "objects" is
// reported and skipped; a missing slot is left empty; a missing or broken
// file is reported and no type shows anything.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/LandType.h"

struct LandTypeLayout {
  struct Slot {
    std::string sprite;
    std::string title;
    std::string description;
  };
  struct State {
    LandType landType = LandType::Village;
    std::vector<std::string> objects;
    Slot farm, village, barracks, wall;
  };
  std::vector<std::string> objects;
  std::vector<State> states;

  static LandTypeLayout Load(const std::filesystem::path& file);
  static LandTypeLayout Parse(std::string_view text, std::string_view source);
};
