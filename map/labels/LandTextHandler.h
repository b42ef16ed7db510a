#pragma once
// The label on a land tile: the kingdom's name, the land's population and
// the crown. For now the tile only reaches its refresh points; the label's
// texts and crown come with the map's labels.
#include "engine/scene/Component.h"

class LandTextHandler : public eng::Component {
 public:
  // Every text and icon of the label from the tile and its record.
  virtual void SetAllUI() {}
  // The population figure of the land.
  virtual void SetPopulationText() {}
  // The crown of a player land (plain, or the landlord's portrait).
  virtual void SetCrown() {}
};
