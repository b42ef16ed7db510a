#pragma once
// The level manager of the game scene ("LevelManager") with the parent of
// the level object ("Environment"), the level names "1" to "4" (cycling back
// to the second after the fourth) and their templates "Levels/Level-<name>",
// registered in the resources here: each level's own stage object, placed in
// the shared environment of the family tree. The developer settings button
// of the head-up display shows only in development builds.
#include "core/level/LevelManager.h"
#include "engine/scene/Scene.h"
#include "presentation/scene/BuildHud.h"

LevelManager& BuildLevelManager(eng::Scene& scene, HudObjects& hud);
