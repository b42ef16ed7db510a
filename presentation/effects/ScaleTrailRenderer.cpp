/*
 * Sets the trail's width to the chosen world scale times baseMultiplier: scale (1, 2, 3) averages
 * to 2, while axis Y also gives 2.
 */
#include "presentation/effects/ScaleTrailRenderer.h"

#include "engine/scene/Transform.h"

void ScaleTrailRenderer::OnUpdate() {
  eng::TrailRenderer* trail = _trailRenderer.Get();
  if (!trail) return;
  const eng::Vec3 s = GetTransform().LossyScale();
  float scale = (s.x + s.y + s.z) / 3;
  if (axisToUse == ScaleAxis::X) scale = s.x;
  if (axisToUse == ScaleAxis::Y) scale = s.y;
  if (axisToUse == ScaleAxis::Z) scale = s.z;
  trail->widthMultiplier = scale * baseMultiplier;
}
