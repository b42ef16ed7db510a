#pragma once
// The transform of interface objects: a rectangle placed by anchors within
// the parent's rectangle. The local position follows from the parent rect,
// the anchors, the pivot and the anchored position; writing a local or world
// position writes the anchored position back, so ordinary moves work on it.
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Transform.h"

namespace eng {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  Vec2 OffsetMin() const;
  void SetOffsetMin(Vec2 v);
  Vec2 OffsetMax() const;
  void SetOffsetMax(Vec2 v);

  // The rectangle in this transform's own space (origin at the pivot).
  Rect GetRect() const;
  // Bottom-left, top-left, top-right, bottom-right in world space.
  std::array<Vec3, 4> GetWorldCorners() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  void SetLocalPosition(Vec3 p) override;

 protected:
  void OnParentChanged(bool keepWorld) override;

 private:
  Rect ParentRect() const;
  // Anchor reference point in the parent's space (what the anchored position is relative to).
  Vec2 AnchorReference() const;
  void Relayout();
  void RelayoutChildren();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
};

}  // namespace eng
