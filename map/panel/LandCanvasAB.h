#pragma once
// The switch between the two layouts of the land panels: when created it
// sets the layout value to 1, destroys the old layout and shows the new one.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class LandCanvasAB : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> oldLandCanvas;
  eng::Ref<eng::SceneObject> newLandCanvas;

  void OnCreate() override;
};
