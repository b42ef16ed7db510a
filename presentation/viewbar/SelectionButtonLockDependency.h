#pragma once
// Swaps a button's own lock for the symbol it showed before.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SelectionButtonLockDependency : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> ownLock;
  eng::Ref<eng::SceneObject> previousState;

  // previousState shown exactly while not active, ownLock exactly while active.
  void UpdateLock(bool isActive) {
    if (previousState) previousState->SetActive(!isActive);
    if (ownLock) ownLock->SetActive(isActive);
  }
};
