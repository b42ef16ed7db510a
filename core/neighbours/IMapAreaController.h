#pragma once
// The map's stage areas as the decision engine asks them.
#include "core/neighbours/RegisteredNeighbour.h"

namespace eng {
class SceneObject;
}

class IMapAreaController : public RegisteredNeighbour<IMapAreaController> {
 public:
  virtual ~IMapAreaController() = default;
  // The tutorial arrow of the map stage at the saved land level; null when
  // that stage is not found. A shown arrow means a map step waits for the player.
  virtual eng::SceneObject* GetActiveTutorialArrow() const = 0;
  // The button of the map stage at the saved land level that the camera
  // flies to; null when that stage is not found.
  virtual eng::SceneObject* GetActiveFocusButton() const { return nullptr; }
};
