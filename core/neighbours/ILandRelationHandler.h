#pragma once
// The relation bands of the map: below EnemyRelation a kingdom is an enemy,
// below AllyRelation neutral, else an ally. Process-wide thresholds of the
// map's relation handler.
#include "engine/core/ProcessStatic.h"

class ILandRelationHandler {
 public:
  static inline eng::ProcessStatic<int> EnemyRelation{40};
  static inline eng::ProcessStatic<int> AllyRelation{80};

 protected:
  ~ILandRelationHandler() = default;
};
