#pragma once
// The attack tutorial of the selected-land panel: offered once per save by
// the first land opened that is not a village; its hand points at the
// attack button only while the player holds a single land and the land is land 2.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

class Land;

class LandCanvasTutorial : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _tutorialObject;
  eng::Ref<eng::Transform> _target;

  void TryShowTutorial(const Land& selectedLand);
  void CloseTutorial();
};
