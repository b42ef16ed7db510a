#pragma once
// One map stage's entry in the map area: the stage's text over its lands, the
// tutorial arrow that points at its stage button and the button the camera
// flies to.
#include "core/save/LandLevel.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

struct StageTutorials {
  LandLevel StageLevel = LandLevel::Level1;
  eng::Ref<eng::SceneObject> StageText;
  eng::Ref<eng::SceneObject> TutorialArrow;
  eng::Ref<eng::SceneObject> FocusButton;
};
