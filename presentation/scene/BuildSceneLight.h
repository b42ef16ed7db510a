#pragma once
// Puts the scene's main light into the game scene: "DirectionalLight" with
// its LightHandler, which gives it the family-tree look, or the village look
// in TYCOON.
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "presentation/world/LightHandler.h"

struct SceneLightObjects {
  eng::Light& light;
  LightHandler& handler;
};

SceneLightObjects BuildSceneLight(eng::Scene& scene);
