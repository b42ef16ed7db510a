#pragma once
// Puts the village's ambient life into a game scene from the designers' file
// (content/village/AmbientLife.json, see AmbientLifeTemplate):
// - "Birds" at the world's origin with the flock "Flock" (hidden until it
//   sets out; its wing beat's clip varies its speed) and "BirdPaths", one
//   object per path holding its points;
// - "CloudManager" with one child per cloud group, numbered in file order
//   (the village tutorial's cloud indexes), each holding its cloud pieces;
// - "RandomFireManager" with the fire spots (flames, and the ring
//   "FireRing" that fills while the fire is put out) and the fireman
//   "Fireman", parked at the carriage depot's waypoint, with his nozzle
//   "WaterCannon" and its "WaterJet";
// - "RandomPauseManager" with the incidents of each kind of mover, the
//   "EncountersUIController" with the button "EncounterButton" on the
//   village view's canvas (hidden), and the "VillageIncidentTimer" that
//   raises incidents and fires while the player looks at the village.
// A fire spot whose waypoint the road graph lacks is reported and left out.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "village/ambient/BirdsController.h"
#include "village/ambient/CloudManager.h"
#include "village/ambient/EncountersUIController.h"
#include "village/ambient/Fireman.h"
#include "village/ambient/RandomFireManager.h"
#include "village/ambient/RandomPauseManager.h"
#include "village/ambient/VillageIncidentTimer.h"
#include "village/scene/AmbientLifeTemplate.h"
#include "village/scene/BuildVillageObjects.h"

struct AmbientLifeObjects {
  BirdsController& birds;
  CloudManager& clouds;
  RandomFireManager& fires;
  Fireman& fireman;
  RandomPauseManager& pauses;
  EncountersUIController& encounters;
  VillageIncidentTimer& timer;
};

// Beside the village (its origin, its carriage depot and its roads), from
// the shipped file.
AmbientLifeObjects BuildAmbientLife(eng::Scene& scene, const VillageObjects& village,
                                    eng::SceneObject& villageCanvas);
AmbientLifeObjects BuildAmbientLife(eng::Scene& scene, const VillageObjects& village,
                                    eng::SceneObject& villageCanvas, const AmbientLifeTemplate& life);
