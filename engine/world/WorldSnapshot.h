#pragma once
// The world objects a player can tap, as the play mode lists them after the
// widgets: the objects the main camera sees whose collider is enabled and
// that carry a component handling presses on it, in creation order, numbered
// w1, w2, ... with their object names, each followed by a line of the texts
// its labels show over it when it has any. A tap on wN presses and releases
// at the middle of that collider on screen.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace eng {

class Collider;

struct WorldTarget {
  Ref<Collider> collider;
  std::string name;
  Vec2 screenPoint;  // the middle of the collider on screen
};

struct WorldSnapshot {
  std::string text;                  // empty when there is nothing to tap
  std::vector<WorldTarget> targets;  // target wN is targets[N - 1]

  static WorldSnapshot Take();
  // The target "wN" (or "N"), or null.
  const WorldTarget* Target(const std::string& token) const;
};

}  // namespace eng
