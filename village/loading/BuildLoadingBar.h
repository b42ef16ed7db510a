#pragma once
// A mover's own bar: the bar object "LoadingBar" at `at` over the mover, its
// horizontal "Fill", and the LoadingHandler on the mover's object with the
// template's speed and lengths.
#include "engine/math/Vec3.h"
#include "engine/scene/Scene.h"
#include "village/loading/LoadingHandler.h"

LoadingHandler& BuildLoadingBar(eng::Scene& scene, eng::SceneObject& mover, eng::Vec3 at, double speed,
                                double minimum, double maximum);
