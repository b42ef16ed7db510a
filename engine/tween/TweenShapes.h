#pragma once
// The engine's own punch and shake shapes. Both start and end on the rest
// value; tests rely only on that and on the timing.
#include <functional>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng::tweenshapes {

// Offset of a punch at progress t in [0, 1]: vibrato half-swings that fade out
// linearly; elasticity in [0, 1] scales the swings back past the rest value.
Vec3 PunchOffset(Vec3 punch, float t, int vibrato, float elasticity);

// Offsets of a shake (first and last are zero): about vibrato points a second,
// each roughly opposite the previous one, turned by up to `randomness` degrees
// of spread drawn from unitSphere(); they fade out towards the end when asked.
std::vector<Vec3> ShakePoints(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                              const std::function<Vec3()>& unitSphere);

// Offset along the shake points at progress t in [0, 1].
Vec3 ShakeOffset(const std::vector<Vec3>& points, float t, bool snapping);

}  // namespace eng::tweenshapes
