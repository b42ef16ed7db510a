#pragma once
// Makes a mover pausable: a RandomPause of the kind on the mover's own
// object (where its collider takes the player's taps) with its bubble, a
// small world canvas `at` above the mover holding the incident's
// "IncidentIcon" (a button: a tap on it is a tap on the mover) and the
// "RepairRing", hidden until an incident. Add it after the mover's
// vehicle, inside the same build scope.
#include "engine/math/Vec3.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "village/ambient/RandomPause.h"

RandomPause& AddPauseBubble(eng::Scene& scene, eng::SceneObject& mover, PauseUnitTypes kind, eng::Vec3 at);
