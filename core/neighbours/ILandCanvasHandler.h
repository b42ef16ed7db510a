#pragma once
// The map's land panel as the decision cards ask it.
#include "core/neighbours/RegisteredNeighbour.h"

class ILand;

class ILandCanvasHandler : public RegisteredNeighbour<ILandCanvasHandler> {
 public:
  virtual ~ILandCanvasHandler() = default;
  // The land shown in the panel; null when none is.
  virtual ILand* SelectedLand() const = 0;
  // The player's chance in percent against that land's kingdom; 0 without an attack controller.
  virtual float GetKingdomChancePossibility(ILand& selectedLand) = 0;
  // Refreshes the panel's warning state.
  virtual void SetWarningState() = 0;
};
