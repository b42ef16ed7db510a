#pragma once
// Base of the components that draw something in the world. Nothing is drawn
// here; a renderer knows the world box around what it would draw and
// whether a camera sees it.
#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera;

class Renderer : public Component {
 public:
  // The world-space box around what it draws.
  virtual Bounds WorldBounds() const = 0;
  // Active and enabled, its layer drawn by the camera and its box inside the camera's view.
  bool IsVisibleFrom(const Camera& camera) const;
  // Seen by any active and enabled camera of the scene.
  bool IsVisible() const;
};

// The world box around a local box carried by the matrix.
Bounds TransformBounds(const Mat4& m, const Bounds& local);

}  // namespace eng
