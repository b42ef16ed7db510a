#pragma once
// The village's ambient life as the designers lay it out, read from
// content/village/AmbientLife.json: the flock's paths, the cloud groups, the
// fire spots with their road waypoints, the fireman, the incidents of each
// kind of mover with their icons, and how often the scene raises incidents
// and fires. Positions are world units relative to the village's origin
// (cloud pieces: relative to their group). An entry that cannot be read
// (a bad position, an unknown kind, incident or waypoint name) is reported
// and skipped; a missing or broken file is reported and the village has no
// ambient life beyond its managers.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "village/ambient/PauseTypes.h"

struct AmbientLifeTemplate {
  struct BirdPath {
    std::string name;
    std::vector<eng::Vec3> points;
  };
  struct CloudGroup {
    std::string name;
    eng::Vec3 at;
    float delay = 0;
    std::vector<eng::Vec3> pieces;
  };
  struct FireSpot {
    std::string name;
    eng::Vec3 at;
    std::string waypoint;
  };
  struct Incident {
    PauseTypes type = PauseTypes::Sleep;
    std::string icon;
  };
  struct IncidentKind {
    PauseUnitTypes kind = PauseUnitTypes::CarriageCart;
    std::vector<Incident> incidents;
  };

  std::vector<BirdPath> birdPaths;
  std::vector<CloudGroup> clouds;
  std::vector<FireSpot> fires;
  // The fireman's traffic box, his ray and where his nozzle sits.
  eng::Vec3 firemanColliderCenter{0, 1.5f, 0};
  eng::Vec3 firemanColliderSize{3, 3, 6};
  float firemanStopDistance = 6;
  eng::Vec3 nozzleAt{0, 3, 1};
  std::vector<IncidentKind> incidents;
  // Seconds of game time in the village view between incidents, between
  // fires, and from a fire's start until the fireman sets out.
  float pauseEvery = 60;
  float fireEvery = 180;
  float firemanAfter = 5;

  static AmbientLifeTemplate Load(const std::filesystem::path& file);
  static AmbientLifeTemplate Parse(std::string_view text, std::string_view source);
  // The shipped file of the running engine's content folder.
  static std::filesystem::path ShippedFile();
};
