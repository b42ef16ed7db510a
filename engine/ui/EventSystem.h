#pragma once
// The interface's event system. At the input step it replays the frame's
// pointer events: hit test (top graphic under the point), enter and exit,
// down, up and click (release over the pressed handler), and drags after the
// drag threshold. Each event goes to the nearest handler up the parents of
// the top hit.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiTree.h"

namespace eng {

class Graphic;
class SceneObject;

struct RaycastResult {
  SceneObject* object = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  long drawIndex = 0;
};

class EventSystem {
 public:
  // The event system of the running device.
  static EventSystem& Current();
  static bool HasCurrent();

  float dragThreshold = 10;

  // Every graphic hit at the point, top first: active, enabled, a raycast
  // target, inside its rect, not under a canvas group that lets rays through,
  // not clipped by a rect mask, not in a cut-out hole, and its filter passes.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  // The top hit, or a result with a null object.
  RaycastResult RaycastTop(Vec2 screenPoint) const;
  // Whether the pointer's last known position is over an interface element.
  bool IsPointerOverUi(int pointerId = 0) const;

  SceneObject* SelectedObject() const { return selected_.Get(); }
  void SetSelectedObject(SceneObject* object) { selected_ = object; }

  // The input step: replays this frame's pointer events.
  void Process(const std::vector<PointerSample>& samples);
  // Called for each pointer event after the interface had it (world objects).
  void SetWorldPointerHook(std::function<void(const PointerSample&)> hook) { worldHook_ = std::move(hook); }

  // The nearest object from `from` up the parents with an active and enabled
  // component implementing H; null when none.
  template <class H>
  static SceneObject* FindHandler(SceneObject* from);

 private:
  struct PointerState {
    PointerEvent data;
    bool down = false;
    Ref<SceneObject> press, drag, click;
    std::vector<Ref<SceneObject>> hovered;
  };
  void Down(PointerState& s, Vec2 p);
  void Move(PointerState& s, Vec2 p);
  void Up(PointerState& s, Vec2 p);
  void UpdateHover(PointerState& s, SceneObject* top);

  std::map<int, PointerState> pointers_;
  std::map<int, Vec2> lastPosition_;
  Ref<SceneObject> selected_;
  std::function<void(const PointerSample&)> worldHook_;
  // The walk of the interface the hit tests use: kept within a frame while
  // the scenes and the screen stay as they were (values set on public
  // fields of canvases, masks, layouts or cameras count from the next frame).
  std::shared_ptr<const std::vector<UiNode>> Tree() const;
  mutable std::shared_ptr<const std::vector<UiNode>> tree_;
  mutable std::uint64_t treeChanges_ = 0;
  mutable long treeFrame_ = -1;
  mutable int treeWidth_ = 0, treeHeight_ = 0;
  mutable Rect treeSafeArea_;
};

template <class H>
SceneObject* EventSystem::FindHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->ParentObject())
    for (const auto& c : o->Components())
      if (const H* h = c->IsActiveAndEnabled() ? dynamic_cast<H*>(c.get()) : nullptr; h && TakesEvents(*h))
        return o;
  return nullptr;
}

}  // namespace eng
