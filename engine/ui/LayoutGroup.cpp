/*
 * Places the active children of a layout group in a row or column and fits objects to the result.
 * RebuildLayouts walks the tree from the leaves up, calling Arrange on each enabled group and then
 * applying an enabled size fitter, if there is one. Arrange and PreferredSize share one child
 * filter, so the measured length covers the same children that get placed.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace eng {

namespace {
std::vector<RectTransform*> LaidOutChildren(const Transform& t) {
  std::vector<RectTransform*> out;
  for (Transform* c : t.Children())
    if (auto* r = dynamic_cast<RectTransform*>(c); r && r->Owner().ActiveSelf()) out.push_back(r);
  return out;
}
}  // namespace

// Sums the child sizes along the main axis, with spacing only between neighbours: three children
// of 40, spacing 5 and padding 10 at both ends need 150. Without children the padding alone
// remains.
float LayoutGroup::PreferredSize() const {
  const auto children = LaidOutChildren(GetTransform());
  const bool v = IsVertical();
  float total = v ? padding.top + padding.bottom : padding.left + padding.right;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const eng::Rect r = children[i]->GetRect();
    total += v ? r.height : r.width;
    if (i > 0) total += spacing;
  }
  return total;
}

float LayoutGroup::Arrange() {
  auto* self = dynamic_cast<RectTransform*>(&GetTransform());
  if (!self) return 0;
  const eng::Rect area = self->GetRect();
  const bool v = IsVertical();
  const int a = static_cast<int>(childAlignment);
  // The enum order encodes a 3 by 3 grid: MiddleRight is 5, giving column 2 and row 1.
  const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const float needed = PreferredSize();
  // Offset of the block along the main axis, from the top (vertical) or left (horizontal).
  const float freeMain = (v ? area.height : area.width) - needed;
  const int mainPos = v ? row : col;
  float cursor =
      (v ? padding.top : padding.left) + (mainPos == 0 ? 0 : (mainPos == 1 ? freeMain / 2 : freeMain));
  for (RectTransform* c : LaidOutChildren(GetTransform())) {
    // Read before the anchors move, because changing anchors can change the size that has to be
    // kept.
    const eng::Rect r = c->GetRect();
    const Vec2 size{r.width, r.height};
    const Vec2 pivot = c->Pivot();
    // Sets only what changed: each set lays the child's subtree out again.
    if (c->AnchorMin() != Vec2{0, 1}) c->SetAnchorMin({0, 1});
    if (c->AnchorMax() != Vec2{0, 1}) c->SetAnchorMax({0, 1});
    if (c->SizeDelta() != size) c->SetSizeDelta(size);
    if (v) {
      const float avail = area.width - padding.left - padding.right;
      const float x = padding.left + (col == 0 ? 0 : (col == 1 ? (avail - size.x) / 2 : avail - size.x));
      // Measured from the parent's top-left with y pointing up, hence the minus: cursor 10, height
      // 40 and pivot 0.5 give y = -30.
      const Vec2 p{x + pivot.x * size.x, -(cursor + (1 - pivot.y) * size.y)};
      if (c->AnchoredPosition() != p) c->SetAnchoredPosition(p);
      cursor += size.y + spacing;
    } else {
      const float avail = area.height - padding.top - padding.bottom;
      const float y = padding.top + (row == 0 ? 0 : (row == 1 ? (avail - size.y) / 2 : avail - size.y));
      const Vec2 p{cursor + pivot.x * size.x, -(y + (1 - pivot.y) * size.y)};
      if (c->AnchoredPosition() != p) c->SetAnchoredPosition(p);
      cursor += size.x + spacing;
    }
  }
  return needed;
}

void RebuildLayouts(Transform& root) {
  if (!root.Owner().ActiveSelf()) return;
  // Children come first because their fitters may change the sizes this object's group measures.
  for (Transform* c : root.Children()) RebuildLayouts(*c);
  LayoutGroup* group = root.Owner().GetComponent<LayoutGroup>();
  // A disabled group counts as absent, which also keeps a fitter on the same object from acting.
  if (group && !group->Enabled()) group = nullptr;
  if (group) group->Arrange();
  if (auto* fitter = root.Owner().GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled() && group) {
    auto* rect = dynamic_cast<RectTransform*>(&root);
    if (rect) {
      const float size = group->PreferredSize();
      const eng::Rect now = rect->GetRect();
      bool changed = false;
      if (group->IsVertical() && fitter->verticalFit == FitMode::PreferredSize && now.height != size) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size);
        changed = true;
      }
      if (!group->IsVertical() && fitter->horizontalFit == FitMode::PreferredSize && now.width != size) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size);
        changed = true;
      }
      // The new size changes the free space used for alignment, so the children are placed again.
      if (changed) group->Arrange();
    }
  }
}

}  // namespace eng
