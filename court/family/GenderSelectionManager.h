#pragma once
// Shows the first-run choice between a king and a queen when the save has
// no family yet (the family tree asks for it); the choice itself starts the
// dynasty and hides it again.
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class GenderSelectionManager : public Singleton<GenderSelectionManager> {
 public:
  eng::Ref<eng::SceneObject> _genderSelectionCanvas;

  void OpenGenderSelectionCanvas() {
    if (eng::SceneObject* canvas = _genderSelectionCanvas.Get()) canvas->SetActive(true);
  }
  void CloseGenderSelectionCanvas() {
    if (eng::SceneObject* canvas = _genderSelectionCanvas.Get()) canvas->SetActive(false);
  }
};
