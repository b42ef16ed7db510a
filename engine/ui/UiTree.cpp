/*
 * Flattens the loaded scenes into a list of interface nodes, each carrying the state inherited
 * from its ancestors. Walker goes depth first and hands a context down, which canvases, canvas
 * groups and masks adjust on the way. ScreenRect() turns rects into screen pixels for the masks
 * here and for callers elsewhere. Collecting is not a passive read, since it refits root canvases
 * and rebuilds their layouts.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Masks.h"

namespace eng {

namespace {

struct Walker {
  std::vector<UiNode> out;
  long index = 0;

  // The context is passed by value, so what one object changes reaches its descendants but not its
  // siblings.
  void Visit(SceneObject& o, UiNode ctx) {
    // An inactive object takes its whole subtree out of the list.
    if (!o.ActiveSelf()) return;
    if (Canvas* c = o.GetComponent<Canvas>()) {
      // A root canvas is fitted to the screen and its layouts rebuilt before
      // anything below it is measured.
      if (c->IsRootCanvas()) {
        c->FitToScreen();
        RebuildLayouts(c->GetTransform());
      }
      ctx.canvas = c;
      ctx.sortingOrder = c->EffectiveSortingOrder();
      ctx.canvasEnabled = ctx.canvasEnabled && c->Enabled();
    }
    bool reset = false;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      // Inherited values are discarded once per object, so a second such group cannot undo the
      // first. Under a parent alpha of 0.5, an ignoring group with alpha 0.8 gives 0.8 and not
      // 0.4.
      if (g->IgnoreParentGroups() && !reset) {
        ctx.groupAlpha = 1;
        ctx.blocksRaycasts = ctx.groupsInteractable = true;
        reset = true;
      }
      ctx.groupAlpha *= g->Alpha();
      ctx.blocksRaycasts = ctx.blocksRaycasts && g->BlocksRaycasts();
      ctx.groupsInteractable = ctx.groupsInteractable && g->Interactable();
    }
    const auto* rect = dynamic_cast<const RectTransform*>(&o.GetTransform());
    if (ctx.canvas) {
      ctx.object = &o;
      ctx.drawIndex = index++;
      // Stored before the masks are read, so a rect mask clips what lies below it but not its own
      // node.
      out.push_back(ctx);
    }
    // Masks shape the hit tests of what lies below them (the object itself included for holes).
    if (ctx.canvas && rect) {
      if (auto* m = o.GetComponent<RectMask>(); m && m->Enabled()) {
        if (auto r = UiTree::ScreenRect(ctx.canvas, *rect)) ctx.clips.push_back(*r);
      }
      if (auto* cut = o.GetComponent<CutoutMask>(); cut && cut->Enabled()) {
        const RectTransform* holeRect = cut->fitTarget ? cut->fitTarget.Get() : rect;
        if (auto r = UiTree::ScreenRect(ctx.canvas, *holeRect)) {
          ctx.holes.push_back(*r);
          // The stored node is a copy made before the hole was known, so it has to be added there
          // too.
          out.back().holes.push_back(*r);
        }
      }
    }
    for (Transform* child : o.GetTransform().Children()) Visit(child->Owner(), ctx);
  }
};

}  // namespace

std::optional<Rect> UiTree::ScreenRect(const Canvas* canvas, const RectTransform& rect) {
  const Canvas* root = canvas ? &const_cast<Canvas*>(canvas)->RootCanvas() : nullptr;
  // Outside world-space canvases, world coordinates already serve as screen pixels.
  if (!root || root->renderMode != RenderMode::WorldSpace) return WorldRectOf(rect);
  const Camera* cam = root->ProjectingCamera();
  if (!cam) return std::nullopt;
  const auto corners = rect.GetWorldCorners();
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 s = cam->WorldToScreenPoint(corners[i]);
    // One corner at or behind the camera is enough to give up, as its projection would not bound
    // the rect.
    if (s.z <= 0) return std::nullopt;
    // The first corner sets the bounds; otherwise the initial zeros would stretch the rect to the
    // screen's origin.
    if (i == 0) {
      xmin = xmax = s.x;
      ymin = ymax = s.y;
    }
    xmin = std::min(xmin, s.x);
    xmax = std::max(xmax, s.x);
    ymin = std::min(ymin, s.y);
    ymax = std::max(ymax, s.y);
  }
  return Rect::MinMax(xmin, ymin, xmax, ymax);
}

std::vector<UiNode> UiTree::Collect(SceneManager& scenes) {
  // One walker serves all scenes, so drawIndex keeps rising from one scene to the next.
  Walker w;
  for (Scene* scene : scenes.LoadedScenes()) {
    for (SceneObject* root : scene->RootObjects()) {
      w.Visit(*root, UiNode{});
    }
  }
  return std::move(w.out);
}

}  // namespace eng
