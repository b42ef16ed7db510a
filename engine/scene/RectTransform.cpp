/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position.
 * The setters store their value and end in Relayout, which recomputes the local position from the
 * parent's rectangle and then descends into the rect children. A position written from outside
 * goes the opposite way and rewrites the anchored position. Rectangles are not cached, so GetRect
 * climbs the chain of rect parents.
 */
#include "engine/scene/RectTransform.h"

namespace eng {

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(Parent())) return p->GetRect();
  return {};
}

// With a parent rect at x -100 and width 200, anchors 0.25 and 0.75 give edges -50 and 50, and
// pivot 0.5 picks 0 between them.
Vec2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  float ax0 = pr.x + anchorMin_.x * pr.width, ax1 = pr.x + anchorMax_.x * pr.width;
  float ay0 = pr.y + anchorMin_.y * pr.height, ay1 = pr.y + anchorMax_.y * pr.height;
  return {ax0 + (ax1 - ax0) * pivot_.x, ay0 + (ay1 - ay0) * pivot_.y};
}

Rect RectTransform::GetRect() const {
  Rect pr = ParentRect();
  float w = (anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x;
  float h = (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::Relayout() {
  Vec2 ref = AnchorReference();
  // The qualified base call bypasses the override below, which would derive the anchored position
  // back from the result.
  Transform::SetLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z});
  RelayoutChildren();
}

void RectTransform::RelayoutChildren() {
  for (Transform* c : Children())
    if (auto* r = dynamic_cast<RectTransform*>(c)) r->Relayout();
}

void RectTransform::SetLocalPosition(Vec3 p) {
  Vec2 ref = AnchorReference();
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
  // No relayout of the children is needed: they are placed by this rectangle's size and pivot, not
  // by its position.
  Transform::SetLocalPosition(p);
}

void RectTransform::OnParentChanged(bool keepWorld) {
  if (keepWorld) {
    Vec2 ref = AnchorReference();
    anchoredPosition_ = {localPosition_.x - ref.x, localPosition_.y - ref.y};
  } else {
    Relayout();
  }
}

void RectTransform::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  Relayout();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  Relayout();
}
void RectTransform::SetPivot(Vec2 v) {
  pivot_ = v;
  Relayout();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  anchoredPosition_ = v;
  Relayout();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  Relayout();
}

Vec2 RectTransform::OffsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vec2 RectTransform::OffsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  // Read before either field changes. From anchored 0, size delta 100 and pivot 0.5, a new min of
  // -30 gives size delta 80 and anchored 10, so max stays 10 + 40 = 50.
  Vec2 max = OffsetMax();
  sizeDelta_ = {max.x - v.x, max.y - v.y};
  anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
  Relayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 min = OffsetMin();
  sizeDelta_ = {v.x - min.x, v.y - min.y};
  anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
  Relayout();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = GetRect();
  const Mat4& m = LocalToWorld();
  return {m.MultiplyPoint3x4({r.XMin(), r.YMin(), 0}), m.MultiplyPoint3x4({r.XMin(), r.YMax(), 0}),
          m.MultiplyPoint3x4({r.XMax(), r.YMax(), 0}), m.MultiplyPoint3x4({r.XMax(), r.YMin(), 0})};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  int i = static_cast<int>(axis);
  float parentSize = i == 0 ? pr.width : pr.height;
  float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  Vec2 sd = sizeDelta_;
  // Solves GetRect for the size delta: parent 200, span 0.5 and size 150 store 50.
  sd[i] = size - parentSize * span;
  SetSizeDelta(sd);
}

}  // namespace eng
