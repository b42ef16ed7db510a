#pragma once
// Puts the first level's environment into the game scene: "Level-1" with its
// PerLevelProperties (the free camera's zoom range while the level is
// loaded), the ground "Ground" (hidden in the village view) and the static
// scenery "Scenery" of hedges and stones around the family tree, which
// CombineMesh merges into one mesh per material when the scene starts.
#include "engine/scene/Scene.h"
#include "presentation/screen/PerLevelProperties.h"
#include "presentation/world/CombineMesh.h"

struct LevelEnvironmentObjects {
  PerLevelProperties& properties;
  eng::SceneObject& ground;
  CombineMesh& scenery;
};

LevelEnvironmentObjects BuildLevelEnvironment(eng::Scene& scene);
