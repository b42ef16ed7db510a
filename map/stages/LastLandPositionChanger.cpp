/*
 * Moves its object once per enabling; an empty list or a null entry leaves it in place, and later
 * stage changes wait for the next enabling.
 */
#include "map/stages/LastLandPositionChanger.h"

#include <algorithm>

#include "map/stages/StageQueries.h"

void LastLandPositionChanger::OnEnable() {
  if (positions.empty()) return;
  const int level = static_cast<int>(stages::CurrentLandLevel());
  const auto index = static_cast<std::size_t>(std::min(static_cast<int>(positions.size()) - 1, level));
  if (const eng::Transform* target = positions[index].Get()) GetTransform().SetPosition(target->Position());
}
