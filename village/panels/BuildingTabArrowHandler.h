#pragma once
// The two arrows of a building panel: the panel of the next (right) or the
// previous (left) Unlocked building of the finder's list opens, wrapping
// around the list.
#include "engine/scene/Component.h"

class BuildingTabArrowHandler : public eng::Component {
 public:
  void OnRightArrowClick();
  void OnLeftArrowClick();

 private:
  void Switch(bool left);
};
