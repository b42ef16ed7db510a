/*
 * Turns presses of pointer 0 into down, up and click hooks on the components of scene objects with
 * colliders. The event system feeds samples to OnPointer() through a hook installed for this
 * object's lifetime. The collider hit at the start is remembered in pressed_ until the pointer
 * ends or is cancelled.
 */
#include "engine/world/WorldPointer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace eng {
namespace {

template <class F>
void OnEveryComponent(SceneObject& o, const char* hook, F&& call) {
  // The targets are copied as Refs and checked again before each call, because a hook may destroy
  // or disable components that are still waiting.
  std::vector<Ref<Component>> targets;
  for (const auto& c : o.Components())
    if (c->IsActiveAndEnabled()) targets.emplace_back(*c);
  for (auto& t : targets)
    if (Component* c = t.Get(); c && c->IsActiveAndEnabled()) Lifecycle::Call(*c, hook, [&] { call(*c); });
}

}  // namespace

WorldPointer::WorldPointer(EventSystem& events) : events_(events) {
  events_.SetWorldPointerHook([this](const PointerSample& s) { OnPointer(s); });
}

WorldPointer::~WorldPointer() {
  // The hook captures this, so it must go before the object does; the event system therefore has
  // to outlive the pointer.
  events_.SetWorldPointerHook(nullptr);
}

Collider* WorldPointer::ColliderAt(Vec2 p) {
  // The interface comes first: a press it takes does not reach the world behind it.
  if (EventSystem::Current().RaycastTop(p).object) return nullptr;
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  auto hit = Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}));
  return hit ? hit->collider : nullptr;
}

Collider* WorldPointer::Pressed() const {
  return pressed_.Get();
}

void WorldPointer::OnPointer(const PointerSample& s) {
  if (s.pointerId != 0) return;
  switch (s.phase) {
    case TouchPhase::Began:
      pressed_ = ColliderAt(s.position);
      if (Collider* c = pressed_.Get())
        OnEveryComponent(c->Owner(), "OnPointerDownOnCollider",
                         [](Component& x) { x.OnPointerDownOnCollider(); });
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      Collider* c = pressed_.Get();
      // Cleared before the hooks run, so Pressed() is already null inside them.
      pressed_.Reset();
      if (!c) break;
      SceneObject& o = c->Owner();
      OnEveryComponent(o, "OnPointerUpOnCollider", [](Component& x) { x.OnPointerUpOnCollider(); });
      // A click needs a real release over the collider first pressed; a cancelled pointer or a
      // release elsewhere gives the up hook alone.
      if (s.phase == TouchPhase::Ended && ColliderAt(s.position) == c)
        OnEveryComponent(o, "OnPointerClickOnCollider", [](Component& x) { x.OnPointerClickOnCollider(); });
      break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      break;
  }
}

}  // namespace eng
