/*
 * Explains whether a press at a widget's centre would land on it. CanReach() goes from plain state
 * checks to the walked interface tree and finally to a real raycast, and reports the first
 * obstacle it meets through the optional why string.
 */
#include "engine/ui/UiReach.h"

#include <fmt/format.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace eng {

namespace {
bool InSubtree(const SceneObject* o, const SceneObject& root) {
  for (; o; o = o->ParentObject())
    if (o == &root) return true;
  return false;
}
}  // namespace

Vec2 ScreenCenterOf(const SceneObject& object) {
  const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
  // Without a rect transform, or when the rect cannot be projected, the centre falls back to the
  // default Vec2.
  if (!rect) return {};
  auto r = UiTree::ScreenRect(object.GetComponentInParent<Canvas>(), *rect);
  return r ? r->Center() : Vec2{};
}

bool CanReach(const Selectable& widget, std::string* why) {
  auto say = [&](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  const SceneObject& o = widget.Owner();
  // Checked before the walk, which leaves inactive objects out and would make this one look as if
  // it had no canvas.
  if (!o.ActiveInHierarchy()) return say("it is hidden (inactive)");
  if (!widget.Enabled()) return say("the widget is disabled");
  // Collecting also fits root canvases and rebuilds their layouts, so the centre measured below is
  // up to date.
  const auto nodes = UiTree::Collect(CurrentScenes());
  const UiNode* node = nullptr;
  for (const auto& n : nodes)
    if (n.object == &o) node = &n;
  if (!node) return say("it is not on a canvas");
  if (!node->canvasEnabled) return say("its canvas is disabled");
  if (node->groupAlpha <= 0) return say("it is hidden (alpha 0)");
  if (!widget.IsInteractable()) return say("it is not interactable");
  const Vec2 c = ScreenCenterOf(o);
  const RaycastResult top = EventSystem::Current().RaycastTop(c);
  if (!top.object) return say(fmt::format("nothing takes a press at its centre ({}, {})", c.x, c.y));
  // A hit on a descendant, such as the label inside a button, counts as reaching the widget.
  if (!InSubtree(top.object, o)) return say(fmt::format("it is covered by \"{}\"", top.object->Name()));
  return true;
}

}  // namespace eng
