/*
 * Turns pointer presses and releases into OnClick calls on the Clickable hit by a ray from the
 * camera. OnUpdate casts in frames with a press or release, and clickType decides which of them
 * counts. In Click mode the press stores the object and position that the later release is
 * compared with.
 */
#include "presentation/input/ObjectClickHandler.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "presentation/camera/ScreenRaycast.h"

namespace {
constexpr float kRayLength = 2147483648.0f;  // 2^31

bool OverInterface() {
  if (!eng::EventSystem::HasCurrent()) return false;
  const eng::EventSystem& events = eng::EventSystem::Current();
  if (!events.RaycastAll(eng::Input::PointerPosition()).empty()) return true;
  // The first touch is also checked by its finger id when the raycast at the pointer finds
  // nothing.
  return eng::Input::TouchCount() > 0 && events.IsPointerOverUi(eng::Input::GetTouch(0).fingerId);
}

eng::Vec3 Pointer() {
  const eng::Vec2 p = eng::Input::PointerPosition();
  return {p.x, p.y, 0};
}
}  // namespace

Clickable* ObjectClickHandler::ObjectUnderPointer() const {
  if (OverInterface()) return nullptr;
  const eng::Camera* camera = mainCamera.Get();
  if (!camera) return nullptr;
  const auto hit = ScreenRaycast::Cast(*camera, eng::Input::PointerPosition(), kRayLength, defaultLayer);
  return hit && hit->object ? hit->object->GetComponent<Clickable>() : nullptr;
}

void ObjectClickHandler::OnUpdate() {
  const bool pressed = eng::Input::PointerDown();
  const bool released = eng::Input::PointerUp();
  if (!pressed && !released) return;
  Clickable* under = ObjectUnderPointer();
  switch (clickType) {
    case ClickType::PointerDown:
      if (pressed && under) under->OnClick();
      break;
    case ClickType::pointerUp:
      if (released && under) under->OnClick();
      break;
    case ClickType::Click:
      if (pressed) {
        const bool uiSelected =
            eng::EventSystem::HasCurrent() && eng::EventSystem::Current().SelectedObject();
        // A selected interface element at the press clears the stored object, so the following
        // release cannot click.
        selectedObject = uiSelected ? nullptr : under;
        if (!uiSelected) touchPosition = Pointer();
      }
      // The release must find the same object and stay within the slop; comparing squared lengths
      // avoids a square root. A press and release in one frame still click, since the press is
      // handled first.
      if (released && under && under == selectedObject.Get() &&
          (Pointer() - touchPosition).SqrMagnitude() < kClickSlopSquared)
        under->OnClick();
      break;
  }
}
