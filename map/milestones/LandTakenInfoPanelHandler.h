#pragma once
// The milestone information panels of the map, as far as the conquest
// reaches them so far: they hear of every land the player has taken once
// the success card is answered. The panels themselves come with the map's
// milestones; until then the news changes nothing.
#include "engine/scene/Component.h"

class LandTakenInfoPanelHandler : public eng::Component {
 public:
  // The land of that id has a new owner.
  virtual void OnLandOwnerChanged(int /*landId*/) {}
};
