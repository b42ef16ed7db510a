#pragma once
// The layer selection of a panel whose buttons act on one mover layer (the
// carriage depot, the town hall, the stone cutting), until the layer rows
// with their own tabs exist: when its panel opens it selects the first layer
// and hands it to the panel's layered buttons.
#include "engine/scene/Component.h"

class LayerSelectionStandIn : public eng::Component {
 public:
  void OnEnable() override;
  // The building manager's selected layer and every layered button's.
  void SelectLayer(int index);
};
