#pragma once
// The build panel of a building in the Build state, or the fast-finish panel
// of a building counting down, until those panels exist: an object shown
// when the building manager opens it, that remembers which building it was
// opened for.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class UpgradeableBuilding;

class BuildPanelStandIn : public eng::Component {
 public:
  void Init(UpgradeableBuilding& building);
  UpgradeableBuilding* Building() const { return building_.Get(); }

 private:
  eng::Ref<UpgradeableBuilding> building_;
};
