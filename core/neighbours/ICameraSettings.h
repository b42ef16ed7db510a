#pragma once
// The developer camera panel as the layers before the developer tools see it.
#include "core/neighbours/RegisteredNeighbour.h"

class ICameraSettings : public RegisteredNeighbour<ICameraSettings> {
 public:
  virtual ~ICameraSettings() = default;
  // Fills the panel's sliders from the current camera mode's values.
  virtual void SetCameraValues() = 0;
};
