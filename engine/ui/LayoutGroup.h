#pragma once
// Vertical and horizontal layout of children (padding, spacing, alignment;
// each child keeps its own size) and a content size fitter that sizes its
// object to the laid-out children. The event system and the snapshot rebuild
// layouts before they look at rects; game code may call RebuildLayouts too.
#include "engine/scene/Component.h"

namespace eng {

class Transform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  virtual bool IsVertical() const = 0;
  // Lays out the active children; returns the size they need (with padding) along the axis.
  float Arrange();
  float PreferredSize() const;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  bool IsVertical() const override { return true; }
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  bool IsVertical() const override { return false; }
};

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode verticalFit = FitMode::PreferredSize;
  FitMode horizontalFit = FitMode::Unconstrained;
};

// Children first: layout groups arrange, fitters size, for the subtree of root.
void RebuildLayouts(Transform& root);

}  // namespace eng
