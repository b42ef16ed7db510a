#pragma once
// Draws the curved lines that join parents and children on the tree and
// clears them before every new layout.
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"

namespace eng {
class LineRenderer;
}

class LineGenerator : public Singleton<LineGenerator> {
 public:
  eng::AssetRef<eng::Material> _lineMaterial;
  int _lineSortingOrder = -21;
  float _lineWidth = 0.5f;
  int _curveResolution = 50;

  static constexpr float kLineHeight = 0.01f;

  // A "Line" object under this one: a cubic curve from start to end that
  // leaves along the depth axis and crosses sideways in the middle, every
  // point at height 0.01.
  void CreateLine(eng::Vec3 startPoint, eng::Vec3 endPoint);
  // Destroys every line drawn since the last clearing, the last first.
  void RemoveLineObjects();

  const std::vector<eng::Ref<eng::SceneObject>>& LineObjects() const { return _lineRendererObjects; }

  static eng::Vec3 CalculateBezierPoint(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3);

 private:
  void SetLineSettings(eng::LineRenderer& line) const;
  void DrawCurve(eng::LineRenderer& line, eng::Vec3 start, eng::Vec3 end) const;

  std::vector<eng::Ref<eng::SceneObject>> _lineRendererObjects;
};
