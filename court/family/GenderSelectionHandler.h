#pragma once
// The first-run choice between a king and a queen: the two choice buttons
// mark the choice (and its highlight) and free the continue button, whose
// press, 0.2 s later, founds the dynasty with a ruler of that sex, tells
// the analytics, enters the family view and hides the choice.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

class GenderSelectionHandler : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _maleSelectionImageObject;
  eng::Ref<eng::SceneObject> _femaleSelectionImageObject;
  eng::Ref<eng::Button> _continueButton;
  float _confirmDelay = 0.2f;
  bool _isMaleSelected = false;
  bool _selectionHasBeenMade = false;

  void SetMaleActive() { UpdateSelection(true); }
  void SetWomenActive() { UpdateSelection(false); }
  // Nothing before a choice; otherwise the continue button stops being
  // interactable and the dynasty is founded after the confirm delay. Once
  // pressed, further presses (even after a new choice within the delay)
  // found no second dynasty.
  void OnConfirmButtonPressed();
  void UpdateSelection(bool isMale);

 private:
  void Confirm();

  bool _confirmPending = false;
};
