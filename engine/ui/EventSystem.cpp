/*
 * Turns pointer samples into enter, exit, down, up, click and drag calls on scene objects. Process
 * keeps one PointerState per pointer id and feeds it to Down, Move and Up, which hit-test the
 * point and call the handlers. Down records the objects that hold the press, the click and the
 * drag; Move and Up act on those records, so a drag keeps its target after the pointer has left
 * it. The hit tests read a cached walk of the interface, which Tree rebuilds when the frame, the
 * scenes or the screen change.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
// Calls fn on every active and enabled handler H of the object.
template <class H, class F>
void Execute(SceneObject* o, F&& fn) {
  if (!o) return;
  // Targets are collected as refs before the first call, because a handler may add, remove or
  // disable components and upset a direct loop. Each one is checked again just before its turn.
  std::vector<Ref<Component>> targets;
  for (const auto& c : o->Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(*c);
  for (auto& t : targets)
    if (Component* c = t.Get(); c && c->IsActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}
}  // namespace

EventSystem& EventSystem::Current() {
  return Service<EventSystem>::Get();
}
bool EventSystem::HasCurrent() {
  return Service<EventSystem>::Find() != nullptr;
}

std::shared_ptr<const std::vector<UiNode>> EventSystem::Tree() const {
  const long frame = Time::FrameCount();
  const int width = Screen::Width(), height = Screen::Height();
  const Rect safeArea = Screen::SafeArea();
  // Several hit tests in one frame share a single walk. A handler that changes the scene raises
  // the change count, so the next test sees the new state.
  if (!tree_ || frame != treeFrame_ || SceneChanges::Count() != treeChanges_ || width != treeWidth_ ||
      height != treeHeight_ || !(safeArea == treeSafeArea_)) {
    tree_ = std::make_shared<const std::vector<UiNode>>(UiTree::Collect(CurrentScenes()));
    // The walk fits canvases and lays out: the count after it is the one kept.
    treeChanges_ = SceneChanges::Count();
    treeFrame_ = frame;
    treeWidth_ = width;
    treeHeight_ = height;
    treeSafeArea_ = safeArea;
  }
  return tree_;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 p) const {
  // Holding the shared pointer keeps this walk alive through the loop, even if something called
  // from it makes Tree replace the cached one.
  const std::shared_ptr<const std::vector<UiNode>> tree = Tree();
  std::vector<RaycastResult> hits;
  for (const UiNode& n : *tree) {
    if (!n.canvasEnabled || !n.blocksRaycasts) continue;
    n.object->AnyComponent<Graphic>([&](Graphic* g) {
      if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) return false;
      const RectTransform* rect = g->Rect();
      if (!rect) return false;
      // The rect, clips and holes are all compared with the same screen point. A point must lie
      // inside every clip and outside every hole.
      auto r = UiTree::ScreenRect(n.canvas, *rect);
      if (!r || !r->Contains(p)) return false;
      if (std::any_of(n.clips.begin(), n.clips.end(), [&](const Rect& c) { return !c.Contains(p); }))
        return false;
      if (std::any_of(n.holes.begin(), n.holes.end(), [&](const Rect& h) { return h.Contains(p); }))
        return false;
      if (!g->IsRaycastLocationValid(p)) return false;
      hits.push_back(RaycastResult{n.object, g, n.sortingOrder, n.drawIndex});
      return true;
    });
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    // Sorting order decides first, then the later drawn graphic wins: order 30000 beats order 0
    // whatever the draw index, and at equal order index 7 comes before 3.
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.drawIndex > b.drawIndex;
  });
  return hits;
}

RaycastResult EventSystem::RaycastTop(Vec2 p) const {
  auto hits = RaycastAll(p);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  // The last position remains after the finger lifts, so this still answers for the place of
  // release. An id that was never seen gives false.
  auto it = lastPosition_.find(pointerId);
  return it != lastPosition_.end() && RaycastTop(it->second).object != nullptr;
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
  for (const PointerSample& s : samples) {
    PointerState& st = pointers_[s.pointerId];
    st.data.pointerId = s.pointerId;
    lastPosition_[s.pointerId] = s.position;
    switch (s.phase) {
      case TouchPhase::Began:
        // A second Began without an end first releases the old press at its last position, so the
        // pressed object still gets its pointer-up.
        if (st.down) Up(st, st.data.position);
        Down(st, s.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Move(st, s.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // The end position counts as a move first: hover and drag catch up with it, and the drag
        // threshold can still be crossed, before the release.
        Move(st, s.position);
        Up(st, s.position);
        break;
    }
    if (worldHook_) worldHook_(s);
  }
}

// Hover covers the top object and all its parents. Moving from one button to another in the same
// panel exits the first and enters the second, while the panel stays hovered and gets no call.
void EventSystem::UpdateHover(PointerState& s, SceneObject* top) {
  std::vector<SceneObject*> now;
  for (SceneObject* o = top; o; o = o->ParentObject()) now.push_back(o);
  s.data.pointerEnter = top;
  // Exits first (deepest first), then enters (outermost first).
  std::vector<Ref<SceneObject>> kept;
  for (auto& h : s.hovered) {
    SceneObject* o = h.Get();
    // Objects destroyed since the last pass drop out of the chain without an exit call.
    if (!o) continue;
    if (std::find(now.begin(), now.end(), o) == now.end()) {
      Execute<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.OnPointerExit(s.data); });
    } else {
      kept.push_back(h);
    }
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    SceneObject* o = *it;
    // Objects kept from the last pass are skipped, so enter is called once per stay.
    if (std::none_of(kept.begin(), kept.end(), [&](const Ref<SceneObject>& r) { return r.Get() == o; })) {
      Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& x) { x.OnPointerEnter(s.data); });
      kept.emplace_back(*o);
    }
  }
  // Keep deepest first for the next exit pass.
  std::sort(kept.begin(), kept.end(), [&](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    auto ia = std::find(now.begin(), now.end(), a.Get()), ib = std::find(now.begin(), now.end(), b.Get());
    return ia < ib;
  });
  s.hovered = std::move(kept);
}

// Starts a press: resets the drag and click state, updates hover, then records the targets before
// OnPointerDown runs, so the handler sees complete event data.
void EventSystem::Down(PointerState& s, Vec2 p) {
  s.down = true;
  s.data.delta = {};
  s.data.position = s.data.pressPosition = p;
  s.data.dragging = false;
  s.data.eligibleForClick = true;
  SceneObject* top = RaycastTop(p).object;
  UpdateHover(s, top);
  s.data.rawPointerPress = top;
  SceneObject* press = FindHandler<PointerDownHandler>(top);
  SceneObject* click = FindHandler<PointerClickHandler>(top);
  // An object that handles clicks but not pointer-down still becomes the press target, which lets
  // a drag by another object cancel it.
  if (!press) press = click;
  // Pressing where neither kind of handler is found clears the selection.
  if (!press) selected_.Reset();
  s.press = press;
  s.click = click;
  s.drag = FindHandler<DragHandler>(top);
  s.data.pointerPress = press;
  s.data.pointerDrag = s.drag.Get();
  Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(s.data); });
}

// Hover follows the pointer even when it is not down; the drag part needs a press. If one object
// holds both press and drag, the press survives the drag and a click can still follow.
void EventSystem::Move(PointerState& s, Vec2 p) {
  s.data.delta = p - s.data.position;
  s.data.position = p;
  UpdateHover(s, RaycastTop(p).object);
  if (!s.down) return;
  SceneObject* drag = s.drag.Get();
  // The distance is measured from the press point, not the last sample, so slow movement adds up.
  // With threshold 10, a move from (0, 0) to (6, 8) just starts the drag.
  if (drag && !s.data.dragging && Vec2::Distance(p, s.data.pressPosition) >= dragThreshold) {
    s.data.dragging = true;
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(s.data); });
    // A drag taken over by another object cancels the press: no click follows.
    if (SceneObject* press = s.press.Get(); press && press != drag) {
      Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
      s.data.eligibleForClick = false;
      s.press.Reset();
      s.data.pointerPress = nullptr;
    }
  }
  // The sample that starts a drag also sends its first OnDrag. A stationary pointer has zero delta
  // and sends none.
  if (s.data.dragging && drag && s.data.delta.SqrMagnitude() > 0)
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(s.data); });
}

void EventSystem::Up(PointerState& s, Vec2 p) {
  s.data.position = p;
  SceneObject* top = RaycastTop(p).object;
  // Pointer-up goes to the pressed object wherever the release happens. It is null if a drag took
  // over, since Move has already sent the up.
  SceneObject* press = s.press.Get();
  Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
  SceneObject* clickHere = FindHandler<PointerClickHandler>(top);
  // A click needs the same click handler at press and release. Leaving the object and coming back
  // still counts, and so does releasing over another child of it.
  if (s.data.eligibleForClick && clickHere && clickHere == s.click.Get()) {
    s.data.clickCount = 1;
    Execute<PointerClickHandler>(clickHere, [&](PointerClickHandler& h) { h.OnPointerClick(s.data); });
  }
  // The drag ends after the up and click calls, so those handlers still see dragging as true.
  if (SceneObject* drag = s.drag.Get(); drag && s.data.dragging)
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnEndDrag(s.data); });
  // The press state is cleared after the handlers have read it; the PointerState itself stays in
  // the map for the next press with this id.
  s.down = false;
  s.data.dragging = false;
  s.press.Reset();
  s.drag.Reset();
  s.click.Reset();
  s.data.pointerPress = s.data.pointerDrag = nullptr;
  // A lifted finger leaves what it was over.
  UpdateHover(s, nullptr);
}

}  // namespace eng
