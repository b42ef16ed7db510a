/*
 * Builds each family line as its own scene object holding a sampled cubic curve, and remembers the
 * objects so that the next layout can remove them. CreateLine sets the point count before
 * DrawCurve fills in the points.
 */
#include "court/family/LineGenerator.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneFunctions.h"

void LineGenerator::CreateLine(eng::Vec3 startPoint, eng::Vec3 endPoint) {
  eng::SceneObject& object = Owner().OwnerScene().CreateObject("Line", &GetTransform());
  auto& line = object.AddComponent<eng::LineRenderer>();
  SetLineSettings(line);
  DrawCurve(line, startPoint, endPoint);
  _lineRendererObjects.emplace_back(object);
}

void LineGenerator::SetLineSettings(eng::LineRenderer& line) const {
  line.sortingOrder = _lineSortingOrder;
  line.material = _lineMaterial;
  line.startWidth = _lineWidth;
  line.endWidth = _lineWidth;
  line.SetPositionCount(_curveResolution);
}

// The inner control points swap the depths of the ends. From x 0, z 0 to x 10, z -8 they are (0,
// -8) and (10, 0), and the midpoint is (5, -4).
void LineGenerator::DrawCurve(eng::LineRenderer& line, eng::Vec3 start, eng::Vec3 end) const {
  const eng::Vec3 p1{start.x, start.y, end.z};
  const eng::Vec3 p2{end.x, end.y, start.z};
  const int n = _curveResolution;
  for (int i = 0; i < n; ++i) {
    // Dividing by n - 1 puts the last point exactly on the end; a single point would divide by
    // zero, so it takes t = 0.
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    eng::Vec3 point = CalculateBezierPoint(t, start, p1, p2, end);
    point.y = kLineHeight;
    line.SetPosition(i, point);
  }
}

eng::Vec3 LineGenerator::CalculateBezierPoint(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2,
                                              eng::Vec3 p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void LineGenerator::RemoveLineObjects() {
  for (auto it = _lineRendererObjects.rbegin(); it != _lineRendererObjects.rend(); ++it)
    if (eng::SceneObject* line = it->Get()) eng::Destroy(*line);
  // Cleared so that the next removal does not revisit destroyed lines.
  _lineRendererObjects.clear();
}
