/*
 * Switches a post's three face objects on and off as its state changes. A face that was never set
 * is skipped, so a post may lack one.
 */
#include "court/ministers/MinisterState.h"

#include "court/ministers/Minister.h"

namespace {

void Show(eng::SceneObject* face, bool shown) {
  if (face) face->SetActive(shown);
}

}  // namespace

void MinisterState::OnEnter() {
  // All three are cleared first, whatever was showing before.
  Show(minister.LockedState.Get(), false);
  Show(minister.EmptyState.Get(), false);
  Show(minister.AssignedState.Get(), false);
  Show(Face(), true);
}

void MinisterState::OnExit() {
  Show(Face(), false);
}

eng::SceneObject* LockedState::Face() const {
  return minister.LockedState.Get();
}

eng::SceneObject* EmptyState::Face() const {
  return minister.EmptyState.Get();
}

eng::SceneObject* AssignedState::Face() const {
  return minister.AssignedState.Get();
}
