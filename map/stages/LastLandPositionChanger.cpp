#include "map/stages/LastLandPositionChanger.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"

void LastLandPositionChanger::OnEnable() {
  if (positions.empty()) return;
  const auto& game = GlobalVariables::GameData.Get();
  const int level = game && game->Map ? static_cast<int>(game->Map->CurrentLandLevel) : 1;
  const auto index = static_cast<std::size_t>(std::min(static_cast<int>(positions.size()) - 1, level));
  if (const eng::Transform* target = positions[index].Get()) GetTransform().SetPosition(target->Position());
}
