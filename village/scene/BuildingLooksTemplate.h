#pragma once
// How the village's buildings change looks and come down when unlocked, as
// the designer tunes them, read from content/village/BuildingLooks.json:
//   {"default": {"slideFrom": [0, -12, 0], "slideDuration": 0.5, "slideEase": "OutBack",
//                "shrinkDuration": 0.3, "shrinkEase": "InBack", "pileUp": false,
//                "upgradeParticles": 1, "dropFrom": [0, 60, 0], "dropTo": [0, 0, 0],
//                "dropDuration": 0.3, "dropEase": "OutFlash", "dropParticles": 1,
//                "capacityLabel": true},
//    "buildings": {"Carriage": {"pileUp": true}, ...}}
// "buildings" overrides the default per building (by object name): the new
// look slides in from "slideFrom" (local position) while the old one shrinks
// away (unless the looks pile up, each new one beside the earlier ones);
// "upgradeParticles" effects play when the slide ends; the Unlocked building
// drops from "dropFrom" to "dropTo" the first time, with "dropParticles"
// effects on landing; "capacityLabel" puts the stored / capacity label over
// a building that has a capacity. A field that cannot be read (an unknown
// ease, a negative duration or count) is reported and keeps the default's
// value; a missing or broken file is reported and every default is kept.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"

struct BuildingLook {
  eng::Vec3 slideFrom{0, -12, 0};
  float slideDuration = 0.5f;
  eng::Ease slideEase = eng::Ease::OutBack;
  float shrinkDuration = 0.3f;
  eng::Ease shrinkEase = eng::Ease::InBack;
  bool pileUp = false;
  int upgradeParticles = 1;
  eng::Vec3 dropFrom{0, 60, 0};
  eng::Vec3 dropTo{0, 0, 0};
  float dropDuration = 0.3f;
  eng::Ease dropEase = eng::Ease::OutFlash;
  int dropParticles = 1;
  bool capacityLabel = true;
};

struct BuildingLooksTemplate {
  BuildingLook fallback;
  std::map<std::string, BuildingLook, std::less<>> buildings;

  // The look of that building: its own, else the default.
  const BuildingLook& For(std::string_view object) const;

  static BuildingLooksTemplate Load(const std::filesystem::path& file);
  static BuildingLooksTemplate Parse(std::string_view text, std::string_view source);
  static std::filesystem::path ShippedFile();
};
