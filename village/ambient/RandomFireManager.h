#pragma once
// Starts a fire at a random spot of the village and sends the fireman to
// the fire last started. The scene decides when (VillageIncidentTimer).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "village/ambient/AmbientRandom.h"
#include "village/ambient/Fireman.h"
#include "village/ambient/RandomFire.h"

class RandomFireManager : public eng::Component {
 public:
  eng::Ref<Fireman> _fireman;
  std::vector<eng::Ref<RandomFire>> _randomFireList;
  // The fire last started.
  eng::Ref<RandomFire> CurrentRandomFire;
  // The scenery's own draws.
  AmbientRandom Draws{0xF12E5907};

  void RandomBurnOneFromList();
  void GoFireman();
};
